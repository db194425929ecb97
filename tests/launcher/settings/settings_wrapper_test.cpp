/*
 * Checks the two files behind the settings: qt.conf, which holds the DPI switch, and the
 * launcher's own INI file, whose values are read back as text by a second object.
 */
#include "launcher/settings/settings_wrapper.h"

#include "tests/support/files.h"
#include "tests/support/qt_printers.h"

#include <QDir>

TEST(SettingsWrapper, TheDpiSwitchLivesInQtConfAndLeavesTheRestOfIt)
{
    // The name qt.conf is relative, so the file is looked for in the working directory.
    QDir::setCurrent(QDir::homePath());
    writeFile("qt.conf",
              "[Paths]\nPlugins=plugins\n[Platforms]\nWindowsArguments=dpiawareness=2\n");
    SettingsWrapper settings("launcher.cfg", QSettings::IniFormat);
    // One such entry doesn't count as switched on. After the switch the file has two.
    EXPECT_FALSE(settings.isDPIScalingEnabled());

    for (const bool on : {true, false}) {
        settings.setDpiScalingEnabled(on);

        EXPECT_EQ(settings.isDPIScalingEnabled(), on);
        EXPECT_EQ(readFile("qt.conf").count(on ? "dpiawareness=2" : "dpiawareness=0"), 2);
        EXPECT_TRUE(readFile("qt.conf").contains("Plugins=plugins"));
    }
}

TEST(SettingsWrapper, KeepsValuesAsTextAcrossStarts)
{
    const QString file = QDir::home().filePath("launcher.cfg");
    writeFile(file, "sounds=1\n");
    // QSettings would read an unquoted comma as a list separator.
    const QString folder = "/home/a, b/100%2x";
    {
        SettingsWrapper settings(file, QSettings::IniFormat);
        EXPECT_EQ(settings.get("sounds"), "1");
        EXPECT_EQ(settings.get("tooltips"), "");
        EXPECT_EQ(settings.get("tooltips", "1"), "1");

        settings.set("sounds", 0); // as QML hands over a number
        settings.set("results_dir", folder);
        EXPECT_EQ(settings.get("sounds"), "0");
    }
    // The first object is gone by now, so these values come from the disk. A stored value wins
    // over the default.
    const SettingsWrapper settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.get("sounds", "1"), "0");
    EXPECT_EQ(settings.get("results_dir"), folder);
}
