#pragma once

#include <QObject>
#include <QUrl>

/// Takes the place of the desktop's URL handler for as long as it lives.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls;

private:
    Q_INVOKABLE void open(const QUrl &url) { urls << url; }
};
