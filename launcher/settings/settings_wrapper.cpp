/*
 * Gives QML string access to a settings file and keeps the DPI switch in a separate "qt.conf",
 * opened anew on each call.
 */
#include "launcher/settings/settings_wrapper.h"

namespace {

// A relative name, so it depends on the working directory.
constexpr char QT_CONF[] = "qt.conf";
constexpr char WINDOWS_ARGUMENTS[] = "Platforms/WindowsArguments";
constexpr char LINUX_ARGUMENTS[] = "Platforms/LinuxArguments";
constexpr char SCALING_ON[] = "dpiawareness=2";
constexpr char SCALING_OFF[] = "dpiawareness=0";

} // namespace

SettingsWrapper::SettingsWrapper(const QString &fileName, QSettings::Format format)
    : QSettings(fileName, format)
{}

QString SettingsWrapper::get(const QString &key, const QString &defaultValue) const
{
    return value(key, defaultValue).toString();
}

void SettingsWrapper::set(const QString &key, const QVariant &value)
{
    setValue(key, value);
}

bool SettingsWrapper::isDPIScalingEnabled() const
{
    // One key is enough to read, as the setter writes the same value to both.
    return QSettings(QT_CONF, IniFormat).value(LINUX_ARGUMENTS).toString() == SCALING_ON;
}

void SettingsWrapper::setDpiScalingEnabled(const QVariant &value)
{
    const QString arguments = value.toBool() ? SCALING_ON : SCALING_OFF;
    QSettings qtConf(QT_CONF, IniFormat);
    qtConf.setValue(WINDOWS_ARGUMENTS, arguments);
    qtConf.setValue(LINUX_ARGUMENTS, arguments);
    // Writes the file out now rather than later.
    qtConf.sync();
}
