#pragma once

#include <QMap>
#include <QStringList>

/// Loads a scripted libatiadlxx.so, which dlopen then finds by that name for as long as this lives.
/// An entry point that was given no answer fails.
class FakeAdl
{
public:
    static constexpr int NO_ADAPTER = -1;

    /// The variants are listed in CMakeLists.txt.
    explicit FakeAdl(const QString &variant = "complete");
    ~FakeAdl();
    Q_DISABLE_COPY_MOVE(FakeAdl)

    /// Lets the entry point write \a record and return \a code.
    void answer(const QString &entryPoint, int adapter, const QByteArray &record, int code = 0);
    /// The same for a record with a size field: \a rest follows it, if it holds the whole size.
    void answerSized(const QString &entryPoint, int adapter, const QByteArray &rest);

    /// Adapter indexes are 10, 11 ... to tell them from positions.
    int addAdapter(int bus, int vendorId, const QByteArray &name);

    static QByteArray ints(std::initializer_list<int> values);
    static QByteArray text(const QByteArray &text);
    static bool isLoaded();

    QStringList calls;

private:
    struct Answer
    {
        QByteArray record;
        int code = -1;
        bool sized = false;
    };

    static int respond(const char *entryPoint, int adapter, void *record);

    void *library;
    QMap<std::pair<QString, int>, Answer> answers;
    QByteArray adapterRecords;
};
