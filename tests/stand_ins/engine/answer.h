#pragma once

#include <QMap>

#include <vector>

/// The engine's answer, decoded without any code of the engine's or the launcher's.
struct Answer
{
    struct Rates
    {
        float min = 0;
        float max = 0;
        float average = 0;
    };

    Rates overall;
    std::vector<Rates> scenes;
    qint32 score = 0;
    QByteArray figures; ///< The bytes before the checksum.
    QByteArray checksum;
    QMap<QByteArray, QByteArray> settings;
};

/// Fails the running test unless \a output is one whole answer and nothing else.
Answer decodeAnswer(const QByteArray &output);
