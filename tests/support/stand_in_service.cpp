/*
 * Accepts WebSocket connections over TLS on loopback, with a key and certificate that openssl
 * makes anew for each service. A message is Base64 around compressed data, which holds JSON and
 * then a hexadecimal digest. receive() checks both and keeps the event for the test. A client
 * accepts the certificate only if trust() ran before its socket was created.
 */
#include "tests/support/stand_in_service.h"

#include "tests/support/qt_printers.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QProcess>
#include <QSslKey>

namespace {

// SHA-256 gives 32 bytes, which are two hexadecimal digits each.
constexpr int DIGEST_LENGTH = 64;

/// A private key and its self-signed certificate, in PEM.
QByteArray makeCredentials()
{
    // Key and certificate both arrive on standard output. QSslCertificate and QSslKey each pick
    // their own block out of the same text.
    QProcess openssl;
    openssl.start("openssl",
                  QProcess::splitCommand(
                      u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout -"));
    EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0)
        << openssl.readAllStandardError().constData();
    return openssl.readAllStandardOutput();
}

QByteArray keyOf(const QJsonObject &client)
{
    // Byte i of the id is XORed with the low byte of i times the quotient. With a quotient of 2,
    // the first three bytes are XORed with 0, 2 and 4.
    QByteArray key = client["id"].toString().toLatin1();
    for (int i = 0; i < key.size(); ++i)
        key[i] =
            char(key.at(i) ^ i * (client["offset_from_utc"].toInt() / GLIMMERSTRAND_KEY_DIVISOR));
    return key;
}

} // namespace

StandInService::StandInService() : QWebSocketServer({}, SecureMode)
{
    const QByteArray credentials = makeCredentials();
    certificate = QSslCertificate(credentials);

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(QSslKey(credentials, QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    setSslConfiguration(tls);

    connect(this, &QWebSocketServer::newConnection, [this] {
        QWebSocket *client = nextPendingConnection();
        client->setParent(this);
        connect(client, &QWebSocket::binaryMessageReceived, this, &StandInService::receive);
        clients << client;
    });
    // No port is given, so the system picks a free one, which url() then reports.
    EXPECT_TRUE(listen(QHostAddress::LocalHost));
}

QUrl StandInService::url() const
{
    return QStringLiteral("wss://127.0.0.1:%1/ws/v1").arg(serverPort());
}

void StandInService::trust() const
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(tls);
}

void StandInService::receive(const QByteArray &message)
{
    const QByteArray text = qUncompress(QByteArray::fromBase64(message));
    const QByteArray json = text.chopped(DIGEST_LENGTH);
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject event = document["event"].toObject();

    // Holds only for JSON in Qt's compact form, since any other spacing is lost when the document
    // is written again.
    EXPECT_EQ(json, document.toJson(QJsonDocument::Compact));
    EXPECT_EQ(text.right(DIGEST_LENGTH),
              QCryptographicHash::hash(json + keyOf(event["client"].toObject()),
                                       QCryptographicHash::Sha256)
                  .toHex());
    events << event;
}
