#pragma once

#include <QImage>
#include <QString>

class BenchmarkResult;
struct Identity;

/// The pixels of \a area of the desktop in 16-bit colour; a null image if they can't be had.
QImage grabDesktop(const QRect &area);

/// Named after \a result, or after the time if that is null.
QString screenshotFileName(const QString &folder, const Identity &identity,
                           const BenchmarkResult *result);

bool saveScreenshot(const QImage &image, const QString &fileName);
