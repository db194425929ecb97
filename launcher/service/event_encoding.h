#pragma once

#include <QVariantMap>

#include <optional>

struct Identity;

struct ServiceEvent
{
    QString name;
    QVariantMap parameters;
};

/// The key that signs events. The service builds the same one from an event's "client".
QByteArray sessionKey(const QString &sessionId, int offsetFromUtc);

/// The binary message for \a event: JSON and its digest, compressed, in base64.
QByteArray encodeEvent(const ServiceEvent &event, const Identity &identity, const QByteArray &key);

/// The event in a text message of the service, which is plain JSON.
std::optional<ServiceEvent> decodeEvent(const QString &message);
