#pragma once

#include <QStringList>

#include <optional>

class DetectionLog;

/// The machine's files. Paths are given and logged as the machine has them ("/proc/cpuinfo"), and
/// looked up under a root folder.
class SystemFiles
{
public:
    explicit SystemFiles(const QString &root);

    bool exists(const QString &path) const;

    /// Nothing when the file is missing or cannot be read.
    std::optional<QByteArray> read_bytes(const QString &path) const;
    std::optional<QString> read(const QString &path) const;
    /// Also logs that the file is missing.
    std::optional<QString> read(const QString &path, DetectionLog &log) const;

    /// The names in \a folder that begin with \a prefix and end with \a suffix, ordered by the
    /// number after the prefix ("temp2_input" before "temp10_input") and then by name.
    QStringList list(const QString &folder, const char *prefix, const char *suffix = "") const;

private:
    QByteArray native_path(const QString &path) const;

    QByteArray root;
};
