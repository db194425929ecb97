/*
 * Fills an Os record from independent sources: uname for the kernel, release files under /etc for
 * the distribution, the first Glxinfo for OpenGL, and external tools for Vulkan and X. Regular
 * expressions pick the values out of the gathered text. A source that yields nothing leaves its
 * fields empty and does not stop the others.
 */
#include "system_info/host/os.h"

#include "system_info/detection_log.h"
#include "system_info/system_files.h"
#include "system_info/tool.h"

#include <sys/utsname.h>

namespace {

// With ^ matching at line starts, NAME= is not found inside PRETTY_NAME=.
constexpr auto BY_LINE = ANY_CASE | QRegularExpression::MultilineOption;

const auto R_OS_RELEASE_NAME = compiled(R"re(^NAME="(.+)")re", BY_LINE);
const auto R_OS_RELEASE_VERSION = compiled(R"re(^VERSION="(.+)")re", BY_LINE);
const auto R_LSB_RELEASE_NAME = compiled("DISTRIB_ID=(.+)", ANY_CASE);
const auto R_LSB_RELEASE_VERSION = compiled("DISTRIB_RELEASE=(.+)", ANY_CASE);
const auto R_VULKANINFO_VERSION = compiled("Version: ([0-9.]+)");
const auto R_VULKAN_MANIFEST_VERSION = compiled(R"(api_version" : "([0-9.]+))");
// Two characters at least, so that the lone dot in "X.Org X Server 1.20.13" is passed over and
// "1.20.13" is the first match.
const auto R_X_VERSION = compiled("[0-9.]{2,}");

/// The files of \a folder that end with \a suffix, one after another.
QString concatenated(const SystemFiles &files, const QString &folder, const char *suffix)
{
    // The line break added between files keeps the first line of the next one visible to patterns
    // that begin with ^. Text stays empty when no file had content, which callers test for.
    QString text;
    for (const QString &name : files.list(folder, "", suffix)) {
        text += files.read(folder + '/' + name).value_or("");
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
    }
    return text;
}

QString find_either(const QString &text, const QRegularExpression &preferred,
                    const QRegularExpression &fallback)
{
    // When neither pattern matches, captured(1) of the failed match is an empty string.
    const auto match = preferred.match(text);
    return (match.hasMatch() ? match : fallback.match(text)).captured(1);
}

void read_distribution(const SystemFiles &files, Os &os, DetectionLog &log)
{
    const QString releases = concatenated(files, "/etc", "-release");
    if (releases.isEmpty())
        return;
    log("%1", releases);
    os.distribution_name = find_either(releases, R_OS_RELEASE_NAME, R_LSB_RELEASE_NAME);
    os.distribution_version = find_either(releases, R_OS_RELEASE_VERSION, R_LSB_RELEASE_VERSION);
}

QString read_vulkan_version(const SystemFiles &files, DetectionLog &log)
{
    // Output from the tool settles the matter, even if no version is found in it. The manifests
    // are read only when run_tool returns nothing, and the first folder with manifest text
    // decides.
    if (const auto output = run_tool({"vulkaninfo"}, log))
        return R_VULKANINFO_VERSION.match(*output).captured(1);

    for (const char *folder : {"/usr/share/vulkan/icd.d", "/etc/vulkan/icd.d"}) {
        const QString manifests = concatenated(files, folder, ".json");
        if (!manifests.isEmpty())
            return R_VULKAN_MANIFEST_VERSION.match(manifests).captured(1);
    }
    return {};
}

QString read_x_version(DetectionLog &log)
{
    Tool server{"X", {"-version"}};
    server.answers_on_stderr = true;
    return R_X_VERSION.match(run_tool(server, log).value_or("")).captured();
}

} // namespace

Os detect_os(const SystemFiles &files, const QVector<Glxinfo> &glx_infos, DetectionLog &log)
{
    log("-- detect_os --");
    Os os;
    if (utsname kernel; uname(&kernel) == 0) {
        os.name = QString::fromUtf8(kernel.sysname);
        os.version = QString::fromUtf8(kernel.release);
    }
    read_distribution(files, os, log);
    // value(0) gives a default Glxinfo when the list is empty, where an index would be out of
    // range.
    os.opengl_version = glx_infos.value(0).opengl_version;
    os.vulkan_version = read_vulkan_version(files, log);
    os.x_version = read_x_version(log);
    return os;
}
