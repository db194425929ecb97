#pragma once

#include <QString>
#include <QUrl>

class SettingsWrapper;

// The user's own files. Each function makes what is missing, and the launcher starts all the same
// where that can't be done.

/// Returns the folder's path.
QString prepareApplicationDir(const QString &productName, bool hidden);

/// Returns the path of "launcher.cfg", which starts as a copy of the built-in one.
QString prepareSettingsFile(const QString &applicationDir);

/// The folder named by the setting \a key, or else the application directory's \a subfolder; the
/// application directory itself if that can't be made.
QUrl prepareOutputDir(const SettingsWrapper &settings, const QString &key,
                      const QString &applicationDir, const QString &subfolder);

/// The id by which the online service knows this installation.
QString prepareSessionId(SettingsWrapper &settings);
