#pragma once

#include <QMap>
#include <QVector>

/// Answers in place of NVIDIA's driver for as long as it lives. A program that links this gets its
/// XNVCTRL functions in place of libXNVCtrl's. A query that has no answer here fails.
struct FakeNvControl
{
    /// By attribute.
    struct Answers
    {
        QMap<unsigned, int> numbers;
        QMap<unsigned, QByteArray> texts;
        QMap<unsigned, int> listSizes;
    };

    FakeNvControl();
    ~FakeNvControl();
    Q_DISABLE_COPY_MOVE(FakeNvControl)

    bool drivesScreen = true;
    Answers screen;
    QVector<Answers> gpus;
};
