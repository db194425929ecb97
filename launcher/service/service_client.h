#pragma once

#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QWebSocket>

struct Identity;

/// The connection to the online service. It is watched with pings and opened again after every
/// loss, without a word to the user.
class ServiceClient : public QObject
{
    Q_OBJECT

public:
    static const QUrl BACKEND_ENDPOINT;

    /// Starts to connect. \a identity must outlive the client; each event reads it afresh.
    ServiceClient(const QUrl &endpoint, const Identity &identity);
    ~ServiceClient() override;

    bool isConnected() const { return connected; }

    /// Nothing is queued: without a connection the event is lost.
    void sendEvent(const QString &name, const QVariantMap &parameters);

signals:
    void showError(const QString &title, const QString &message);

private:
    void initWebSocket();
    void reconnect();
    void sendPing();

    void onConnected();
    void onDisconnected();
    void onSocketError();
    void onPong();
    void onWatchdogTimeout();
    void onTextMessageReceived(const QString &message);

    void dispatchEvent(const QString &name, const QVariantMap &parameters);
    void onErrorDetected(const QVariantMap &parameters);
    void onBenchmarkResultSubmitted(const QVariantMap &parameters);
    void onUserMessageAdded(const QVariantMap &parameters);

    /// The watchdog runs for as long as the connection counts as up.
    void setConnected(bool up);

    const QUrl endpoint;
    const Identity &identity;
    const QByteArray session_key;
    QWebSocket web_socket{QString(), QWebSocketProtocol::Version13, this};
    QTimer watchdog_timer;
    QTimer ping_timer;
    QTimer reconnect_timer;
    bool connected = false;
};
