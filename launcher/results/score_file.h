#pragma once

#include <QByteArray>
#include <QString>

class BenchmarkResult;
struct Identity;

QString scoreFileName(const QString &folder, const Identity &identity,
                      const BenchmarkResult &result);

/// The whole file: a digest, then the compressed result. docs/architecture.md has the layout.
QByteArray scoreFileContent(const Identity &identity, const BenchmarkResult &result);
