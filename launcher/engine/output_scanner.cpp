#include "launcher/engine/output_scanner.h"

#include <algorithm>

namespace {

constexpr char result_marker[] = "result";
constexpr char failed_marker[] = "failed";
constexpr char settings_marker[] = "incorrect settings";

constexpr int SETTINGS_REPORT_LINES = 5;
constexpr int LONGEST_KEPT_LINE = 64 * 1024;

} // namespace

bool FailureReport::isAboutSettings() const
{
    return failure_lines.value(0).contains(settings_marker);
}

bool FailureReport::isComplete() const
{
    return failure_lines.size() == (isAboutSettings() ? SETTINGS_REPORT_LINES : 1);
}

OutputScanner::OutputScanner(bool resumeAfterSettingsReport) : resume(resumeAfterSettingsReport) {}

void OutputScanner::scan(const QByteArray &piece)
{
    int position = 0;
    while (position < piece.size() && readsLines()) {
        const int lineFeed = piece.indexOf('\n', position);
        const int end = lineFeed < 0 ? piece.size() : lineFeed;
        line.append(piece.constData() + position, end - position);
        position = end + 1;

        if (lineFeed >= 0)
            endLine();
        else if (line.size() > LONGEST_KEPT_LINE)
            shortenLine();
    }
    if (length_found)
        response_data += piece.mid(position, response_length - response_data.size());
}

void OutputScanner::finish()
{
    if (!line.isEmpty())
        endLine();
}

bool OutputScanner::readsLines() const
{
    return failed_marker_found ? !report.isComplete() : !length_found;
}

void OutputScanner::endLine()
{
    if (line.endsWith('\r'))
        line.chop(1);

    if (result_marker_found) {
        response_length = std::max(line.trimmed().toInt(), 0);
        length_found = true;
    } else if (failed_marker_found) {
        report.failure_lines << QString::fromUtf8(line);
        if (resume && report.isComplete())
            failed_marker_found = false;
    } else if (line.contains(result_marker)) {
        result_marker_found = true;
    } else if (line.contains(failed_marker)) {
        failed_marker_found = true;
        report = {{QString::fromUtf8(line)}};
    }
    line.clear();
}

/// A progress display may redraw one line for days. Only its markers matter, and its end, where
/// another may have begun.
void OutputScanner::shortenLine()
{
    QByteArray shortened = "...";
    for (const char *marker : {result_marker, failed_marker, settings_marker}) {
        if (line.contains(marker))
            shortened += marker + QByteArray("...");
    }
    line = shortened + line.right(sizeof(settings_marker));
}
