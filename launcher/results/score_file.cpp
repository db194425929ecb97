#include "launcher/results/score_file.h"

#include "launcher/results/benchmark_result.h"
#include "launcher/settings/identity.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QLocale>

#if !QT_DEPRECATED_SINCE(5, 15)
#error "Without the deprecated API, QDataStream writes a map's entries in the opposite order."
#endif

namespace {

constexpr qint32 RESERVED = 0;
constexpr int COMPRESSION_LEVEL = 9;

template<typename... Fields>
QByteArray serialized(const Fields &...fields)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    (stream << ... << fields);
    return bytes;
}

QByteArray digestTag(const Identity &identity, const BenchmarkResult &result)
{
    const QByteArray ids = result.get_id().toUtf8() + identity.session_id.toUtf8();
    return ids + QByteArray::number(result.get_score() ^ qChecksum(ids.constData(), ids.size()));
}

} // namespace

QString scoreFileName(const QString &folder, const Identity &identity,
                      const BenchmarkResult &result)
{
    return QStringLiteral("%1/Glimmerstrand_Benchmark_v%2_%3_%4.score")
        .arg(folder, identity.benchmark_version, QString::number(result.get_score()),
             QString::number(result.get_timestamp_ms()));
}

QByteArray scoreFileContent(const Identity &identity, const BenchmarkResult &result)
{
    const QByteArray payload = serialized(
        identity.benchmark_name, identity.benchmark_version, identity.benchmark_build_number,
        identity.benchmark_hash, RESERVED, identity.session_id, QLocale::system().name(),
        qint32(QDateTime::currentDateTime().offsetFromUtc()), result.get_data());
    const QByteArray digest =
        QCryptographicHash::hash(payload + digestTag(identity, result), QCryptographicHash::Sha256);
    return serialized(digest, qCompress(payload, COMPRESSION_LEVEL));
}
