#pragma once

#include "launcher/engine/output_scanner.h"
#include "launcher/settings/benchmark_settings.h"

#include <QUrl>

/// The rich text of the dialog for a failed run. \a report may be empty or cut short.
QString failureMessage(const FailureReport &report, const BenchmarkSettings &run,
                       const QString &supportEmail, const QUrl &logFolder);
