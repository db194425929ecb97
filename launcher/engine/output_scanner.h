#pragma once

#include <QByteArray>
#include <QStringList>

/// What the engine says when it can't go on, or can't apply the settings that it was given.
struct FailureReport
{
    /// The failure line. After one about the settings: the API, width, height and full-screen
    /// mode that the engine used in their place.
    QStringList failure_lines;

    bool isEmpty() const { return failure_lines.isEmpty(); }
    bool isAboutSettings() const;
    bool isComplete() const;
};

/// Finds the answer or a failure report in the engine's standard output.
///
/// An answer is a line that holds "result", a line with a length, and that much base64 text. A
/// failure report starts at a line that holds "failed" and ends the search. The outcome does not
/// depend on how the output is cut into pieces, and nothing else of the output is kept.
class OutputScanner
{
public:
    /// With \a resumeAfterSettingsReport, the search goes on after a report about the settings.
    explicit OutputScanner(bool resumeAfterSettingsReport = false);

    void scan(const QByteArray &piece);
    /// The output has ended, and with it a line that lacks its line feed.
    void finish();

    bool answerHasBegun() const { return result_marker_found; }
    bool answerIsComplete() const
    {
        return length_found && response_data.size() >= response_length;
    }
    /// The answer's binary record, as far as it has come.
    QByteArray answer() const { return QByteArray::fromBase64(response_data); }

    /// The latest report.
    const FailureReport &failure() const { return report; }

private:
    bool readsLines() const;
    void endLine();
    void shortenLine();

    bool resume;
    QByteArray line;
    bool result_marker_found = false;
    bool failed_marker_found = false; ///< and the search has not been taken up again
    bool length_found = false;
    int response_length = 0;
    QByteArray response_data;
    FailureReport report;
};
