#pragma once

#include <QSettings>

/// The launcher's settings file as QML uses it, and the DPI switch, which lives in "qt.conf".
class SettingsWrapper : public QSettings
{
    Q_OBJECT

public:
    SettingsWrapper(const QString &fileName, QSettings::Format format);

    Q_INVOKABLE QString get(const QString &key, const QString &defaultValue = {}) const;
    Q_INVOKABLE void set(const QString &key, const QVariant &value);

    Q_INVOKABLE bool isDPIScalingEnabled() const;
    /// Takes effect at the next start.
    Q_INVOKABLE void setDpiScalingEnabled(const QVariant &value);
};
