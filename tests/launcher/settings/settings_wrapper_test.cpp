#include "launcher/settings/settings_wrapper.h"

#include "tests/support/files.h"
#include "tests/support/qt_printers.h"

#include <QDir>

TEST(SettingsWrapper, TheDpiSwitchLivesInQtConfAndLeavesTheRestOfIt)
{
    QDir::setCurrent(QDir::homePath());
    writeFile("qt.conf",
              "[Paths]\nPlugins=plugins\n[Platforms]\nWindowsArguments=dpiawareness=2\n");
    SettingsWrapper settings("launcher.cfg", QSettings::IniFormat);
    EXPECT_FALSE(settings.isDPIScalingEnabled());

    for (const bool on : {true, false}) {
        settings.setDpiScalingEnabled(on);

        EXPECT_EQ(settings.isDPIScalingEnabled(), on);
        EXPECT_EQ(readFile("qt.conf").count(on ? "dpiawareness=2" : "dpiawareness=0"), 2);
        EXPECT_TRUE(readFile("qt.conf").contains("Plugins=plugins"));
    }
}
