#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

class DetectionLog;

/// A command-line tool that is asked about the machine. It is looked for in PATH.
struct Tool
{
    QString name;
    QStringList arguments = {};
    QMap<QString, QString> environment = {}; ///< In addition to ours.
    bool answers_on_stderr = false;          ///< Otherwise its standard error is discarded.
    int time_limit_ms = 10'000;              ///< Waking a sleeping GPU takes seconds.
};

/// Waits for the tool and returns what it printed, or nothing when it cannot be started. One that
/// passes its time limit is killed and counts as having printed nothing.
std::optional<QString> run_tool(const Tool &tool, DetectionLog &log);
