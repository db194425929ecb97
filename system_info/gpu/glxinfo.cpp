/*
 * Runs glxinfo once for each adapter, with DRI_PRIME set to the adapter's index, and picks five
 * values out of the output with regular expressions. A run without output still adds a record,
 * left at its defaults, as skipping it would shift the records behind it.
 */
#include "system_info/gpu/glxinfo.h"

#include "system_info/detection_log.h"
#include "system_info/tool.h"

namespace {

// Case matters here: "Dedicated video memory" is another line.
const auto R_GLX_WANTED_LINE = compiled("string|Video memory");

const auto R_GLX_VIDEO_MEMORY = compiled(R"(Video memory:\s(\d+))", ANY_CASE);
const auto R_GLX_VENDOR = compiled(R"(OpenGL vendor string:\s(.+)\n)", ANY_CASE);
const auto R_GLX_RENDERER = compiled(R"(OpenGL renderer string:\s(.+)\n)", ANY_CASE);
// A third number after major.minor is consumed outside the first group. Then \D+ skips the words
// in between, and the second group takes the version at the end of the line, with its "-devel"
// where there is one.
const auto R_GLX_CORE_VERSION =
    compiled(R"(OpenGL core profile version string:\s([0-9]{1,2}\.[0-9]{1,2})\.?[0-9]{0,2}?)"
             R"(\s\D+\s([0-9.]+(-devel)?)+\n)",
             ANY_CASE);

Glxinfo parse_output(const QString &output)
{
    // Splitting removes the line breaks and joining restores them only between lines. The one
    // added at the end lets the patterns that end in \n match the last line too.
    const QString lines = output.split('\n').filter(R_GLX_WANTED_LINE).join('\n') + '\n';
    const auto core_version = R_GLX_CORE_VERSION.match(lines);

    Glxinfo info;
    info.video_memory_mb = R_GLX_VIDEO_MEMORY.match(lines).captured(1).toInt();
    info.vendor = R_GLX_VENDOR.match(lines).captured(1);
    info.renderer = R_GLX_RENDERER.match(lines).captured(1);
    info.opengl_version = core_version.captured(1);
    info.driver_version = core_version.captured(2);
    return info;
}

} // namespace

QVector<Glxinfo> parse_glx_info(int adapters_count, DetectionLog &log)
{
    log("-- parse_glx_info --");
    if (adapters_count == 0)
        log("  adapters count pre calculation required");

    QVector<Glxinfo> infos;
    for (int adapter = 0; adapter < adapters_count; ++adapter) {
        log("  get glxinfo of #%1 adapter", adapter);
        Tool glxinfo{"glxinfo"};
        glxinfo.environment.insert("DRI_PRIME", QString::number(adapter));
        infos.append(parse_output(run_tool(glxinfo, log).value_or("")));
    }
    return infos;
}
