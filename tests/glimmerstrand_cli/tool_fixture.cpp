#include "tests/glimmerstrand_cli/tool_fixture.h"

#include "tests/support/files.h"

#include <QFile>
#include <QFileInfo>

QStringList Outcome::values(const QString &option) const
{
    QStringList values;
    for (const QStringList &arguments : runs)
        values << (arguments.contains(option) ? arguments.value(arguments.indexOf(option) + 1)
                                              : "");
    return values;
}

QStringList Outcome::lines() const
{
    constexpr int leading = 8;
    constexpr int trailing = 4;
    QStringList lines;
    for (const QStringList &arguments : runs)
        lines << arguments.mid(leading, arguments.size() - leading - trailing).join(' ');
    return lines;
}

void ToolTest::installIn(const QString &folder)
{
    m_toolFolder = path(folder);
    letEngine("");
    for (const QString name : {"/glimmerstrand_cli", "/libVelmora_x64.so"})
        ASSERT_TRUE(QFile::copy(GLIMMERSTRAND_BIN_DIR + name, m_toolFolder + name));
}

QString ToolTest::canonical(const QString &name) const
{
    return QFileInfo(path(name)).canonicalFilePath();
}

void ToolTest::letEngine(const QByteArray &script)
{
    writeScript(enginePath(), R"(printf '%s\0' "$0" $# "$@" >>record)"
                              "\n" + script);
}

void ToolTest::writeSettings(const QByteArray &blocks)
{
    writeFile(path("runs.xml"), "<glimmerstrand>" + blocks + "</glimmerstrand>");
}

Outcome ToolTest::run(const QStringList &arguments, QProcess::ProcessChannelMode channels)
{
    writeFile(path("record"), "");

    QProcess tool;
    tool.setWorkingDirectory(m_directory.path());
    tool.setProcessChannelMode(channels);
    tool.start(m_toolFolder + "/glimmerstrand_cli", arguments);
    EXPECT_TRUE(tool.waitForFinished(120'000)) << qPrintable(tool.errorString());
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);

    const QByteArray errors =
        channels == QProcess::MergedChannels ? "" : tool.readAllStandardError();
    Outcome outcome;
    outcome.status = tool.exitCode();
    outcome.output = tool.readAllStandardOutput();
    outcome.errors = errors;
    readRecord(outcome);
    return outcome;
}

/// The record holds each run as the program, a count and that many arguments, all ended by a NUL.
void ToolTest::readRecord(Outcome &outcome) const
{
    QList<QByteArray> fields = readFile(path("record")).split('\0');
    fields.removeLast();

    while (!fields.isEmpty()) {
        outcome.programs << fields.takeFirst();
        QStringList arguments;
        for (int count = fields.takeFirst().toInt(); count > 0; --count)
            arguments << fields.takeFirst();
        outcome.runs << arguments;
    }
}
