#include "system_info/system_files.h"

#include "system_info/detection_log.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// A sampling tick goes through here some dozens of times, hence the plain system calls: QFile adds
// several of its own to each file, and QDir compiles its name filters for every listing.

SystemFiles::SystemFiles(const QString &root) : root(QFile::encodeName(root)) {}

bool SystemFiles::exists(const QString &path) const
{
    return access(native_path(path).constData(), F_OK) == 0;
}

std::optional<QByteArray> SystemFiles::read_bytes(const QString &path) const
{
    const int file = open(native_path(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    const auto closer = qScopeGuard([file] { close(file); });

    // Files under /proc and /sys do not tell their size; only a read finds their end.
    QByteArray content;
    char chunk[32 * 1024];
    while (const ssize_t size = TEMP_FAILURE_RETRY(::read(file, chunk, sizeof chunk))) {
        if (size < 0)
            return std::nullopt;
        content.append(chunk, static_cast<int>(size));
    }
    return content;
}

std::optional<QString> SystemFiles::read(const QString &path) const
{
    if (const auto content = read_bytes(path))
        return QString::fromUtf8(*content);
    return std::nullopt;
}

std::optional<QString> SystemFiles::read(const QString &path, DetectionLog &log) const
{
    auto content = read(path);
    if (!content)
        log("  %1 not found or cannot be opened", path);
    return content;
}

QStringList SystemFiles::list(const QString &folder, const char *prefix, const char *suffix) const
{
    DIR *const directory = opendir(native_path(folder).constData());
    if (!directory)
        return {};
    const auto closer = qScopeGuard([directory] { closedir(directory); });

    std::vector<std::pair<long, QByteArray>> numbered;
    while (const dirent *entry = readdir(directory)) {
        const QByteArray name = entry->d_name;
        if (!name.startsWith('.') && name.startsWith(prefix) && name.endsWith(suffix))
            numbered.emplace_back(std::strtol(entry->d_name + qstrlen(prefix), nullptr, 10), name);
    }
    std::sort(numbered.begin(), numbered.end());

    QStringList names;
    for (const auto &[number, name] : numbered)
        names.append(QFile::decodeName(name));
    return names;
}

QByteArray SystemFiles::native_path(const QString &path) const
{
    return root + QFile::encodeName(path);
}
