#include "launcher/service/event_encoding.h"

#include "launcher/settings/identity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

constexpr int COMPRESSION_LEVEL = 9;

QByteArray eventJson(const ServiceEvent &event, const Identity &identity)
{
    const QJsonObject product{
        {"name", identity.benchmark_name},
        {"version", identity.benchmark_version},
        {"build_number", identity.benchmark_build_number},
        {"hash", QString::fromLatin1(identity.benchmark_hash)},
    };
    const QJsonObject client{
        {"id", identity.session_id},
        {"locale", QLocale::system().name()},
        {"offset_from_utc", QDateTime::currentDateTime().offsetFromUtc()},
    };
    const QJsonObject body{
        {"name", event.name},
        {"parameters", QJsonObject::fromVariantMap(event.parameters)},
        {"product", product},
        {"client", client},
    };
    return QJsonDocument(QJsonObject{{"event", body}}).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray sessionKey(const QString &sessionId, int offsetFromUtc)
{
    const int step = offsetFromUtc / GLIMMERSTRAND_KEY_DIVISOR;
    QByteArray key;
    for (int i = 0; i < sessionId.size(); ++i)
        key += char(sessionId[i].toLatin1() ^ (i * step));
    return key;
}

QByteArray encodeEvent(const ServiceEvent &event, const Identity &identity, const QByteArray &key)
{
    const QByteArray json = eventJson(event, identity);
    const QByteArray digest = QCryptographicHash::hash(json + key, QCryptographicHash::Sha256);
    return qCompress(json + digest.toHex(), COMPRESSION_LEVEL).toBase64();
}

std::optional<ServiceEvent> decodeEvent(const QString &message)
{
    const QJsonObject event =
        QJsonDocument::fromJson(message.toUtf8()).object().value("event").toObject();
    if (!event.contains("name"))
        return std::nullopt;
    return ServiceEvent{event["name"].toString(), event["parameters"].toObject().toVariantMap()};
}
