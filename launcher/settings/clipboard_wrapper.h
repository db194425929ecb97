#pragma once

#include <QObject>
#include <QRegularExpression>

class QClipboard;

/// Lets QML copy a popup's text without its markup.
class ClipboardWrapper : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardWrapper(QClipboard *clipboard);

    Q_INVOKABLE void setText(QString text);

private:
    QClipboard *const system_clipboard;
    const QRegularExpression tag_expression{QStringLiteral("<[^<]+>")};
};
