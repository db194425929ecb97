#pragma once

#include <QJsonObject>
#include <QSslCertificate>
#include <QWebSocket>
#include <QWebSocketServer>

/// An address at which every connection is refused.
inline const QUrl OFFLINE_SERVICE("wss://127.0.0.1:1/ws/v1");

/// The online service's end of the connection, over TLS on loopback with a fresh certificate.
class StandInService : public QWebSocketServer
{
public:
    StandInService();

    QUrl url() const;
    /// Makes the sockets that this process creates from now on accept the certificate.
    void trust() const;

    /// The "event" object of each message. One whose digest is wrong fails the test.
    QList<QJsonObject> events;
    /// Every connection so far; the service owns them.
    QList<QWebSocket *> clients;

private:
    void receive(const QByteArray &message);

    QSslCertificate certificate;
};
