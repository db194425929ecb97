#pragma once

#include <QByteArray>
#include <QString>

/// Which product, engine and installation a score file or an event comes from.
struct Identity
{
    QString benchmark_name = QStringLiteral("Glimmerstrand");
    QString benchmark_version = QStringLiteral("1.0");
    QString benchmark_build_number = QStringLiteral("6184");
    QByteArray benchmark_hash; ///< SHA-256 of the engine last started, in hexadecimal
    QString session_id;
};
