#include "launcher/service/service_client.h"

#include "launcher/service/event_encoding.h"
#include "launcher/settings/identity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QSslConfiguration>

namespace {

constexpr int watchdog_interval_ms = 3000;
constexpr int ping_interval_ms = 1000;
constexpr int reconnect_delay_ms = 1000;

} // namespace

const QUrl ServiceClient::BACKEND_ENDPOINT("wss://" GLIMMERSTRAND_SERVICE_HOST "/ws/v1");

ServiceClient::ServiceClient(const QUrl &endpoint, const Identity &identity)
    : endpoint(endpoint)
    , identity(identity)
    , session_key(sessionKey(identity.session_id, QDateTime::currentDateTime().offsetFromUtc()))
{
    initWebSocket();
}

ServiceClient::~ServiceClient()
{
    // The socket reports its end while it is destroyed, when the timers are gone.
    web_socket.disconnect(this);
}

void ServiceClient::sendEvent(const QString &name, const QVariantMap &parameters)
{
    web_socket.sendBinaryMessage(encodeEvent({name, parameters}, identity, session_key));
}

void ServiceClient::initWebSocket()
{
    QSslConfiguration tls = web_socket.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    web_socket.setSslConfiguration(tls);

    reconnect_timer.setSingleShot(true);

    connect(&ping_timer, &QTimer::timeout, this, &ServiceClient::sendPing);
    connect(&watchdog_timer, &QTimer::timeout, this, &ServiceClient::onWatchdogTimeout);
    connect(&reconnect_timer, &QTimer::timeout, this, &ServiceClient::reconnect);
    connect(&web_socket, &QWebSocket::pong, this, &ServiceClient::onPong);
    connect(&web_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &ServiceClient::onSocketError);
    connect(&web_socket, &QWebSocket::connected, this, &ServiceClient::onConnected);
    connect(&web_socket, &QWebSocket::disconnected, this, &ServiceClient::onDisconnected);
    connect(&web_socket, &QWebSocket::textMessageReceived, this,
            &ServiceClient::onTextMessageReceived);

    reconnect();
}

void ServiceClient::reconnect()
{
    web_socket.open(endpoint);
    // A service that takes the connection and never answers would otherwise hold it for good.
    watchdog_timer.start(watchdog_interval_ms);
}

void ServiceClient::sendPing()
{
    if (connected)
        web_socket.ping(identity.session_id.toLatin1());
}

void ServiceClient::setConnected(bool up)
{
    connected = up;
    if (up)
        watchdog_timer.start(watchdog_interval_ms);
    else
        watchdog_timer.stop();
}

void ServiceClient::onConnected()
{
    setConnected(true);
    ping_timer.start(ping_interval_ms);
    sendEvent("productStarted", {});
}

void ServiceClient::onDisconnected()
{
    setConnected(false);
    reconnect_timer.start(reconnect_delay_ms);
}

void ServiceClient::onSocketError()
{
    setConnected(false);
    // After a refused upgrade Qt leaves the socket open and says no more, so the disconnected
    // notification that brings the next attempt has to be asked for. Later, since Qt may still be
    // inside its own handling of the socket.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (web_socket.state() != QAbstractSocket::UnconnectedState)
                web_socket.abort();
        },
        Qt::QueuedConnection);
}

void ServiceClient::onPong()
{
    setConnected(true);
}

void ServiceClient::onWatchdogTimeout()
{
    if (web_socket.state() == QAbstractSocket::ConnectedState)
        web_socket.close(QWebSocketProtocol::CloseCodeNormal);
    else
        web_socket.abort();
}

void ServiceClient::onTextMessageReceived(const QString &message)
{
    setConnected(true);
    if (const auto event = decodeEvent(message))
        dispatchEvent(event->name, event->parameters);
}

void ServiceClient::dispatchEvent(const QString &name, const QVariantMap &parameters)
{
    if (name == "errorDetected")
        onErrorDetected(parameters);
    else if (name == "benchmarkResultSubmitted")
        onBenchmarkResultSubmitted(parameters);
    else if (name == "userMessageAdded")
        onUserMessageAdded(parameters);
}

void ServiceClient::onErrorDetected(const QVariantMap &parameters)
{
    emit showError(QCoreApplication::translate("Launcher", "Error occurred"),
                   QCoreApplication::translate("Launcher",
                                               "Unknown error (%1). Please, contact support if you "
                                               "get this message too often (twice a day or more).")
                       .arg(parameters["code"].toInt()));
}

void ServiceClient::onBenchmarkResultSubmitted(const QVariantMap &parameters)
{
    // Any other scheme would let a message start local files or programs.
    const QUrl page(parameters["proceedUrl"].toString(), QUrl::TolerantMode);
    if (parameters.contains("id") && (page.scheme() == "http" || page.scheme() == "https"))
        QDesktopServices::openUrl(page);
}

void ServiceClient::onUserMessageAdded(const QVariantMap &parameters)
{
    const QString message = parameters["message"].toString();
    if (!message.isEmpty())
        emit showError(parameters["title"].toString(), message);
}
