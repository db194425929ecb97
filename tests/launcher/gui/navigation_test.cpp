/*
 * Moves through the launcher's window by pointer and keyboard and checks where each step leads:
 * which page is open, which sheet lies on top, where the focus goes and which address or folder is
 * opened. The helpers turn such a state into one line of names in a fixed order, so that a single
 * comparison covers all of it. Steps within a test build on each other, because the open tab, the
 * focus and the sheets carry over from one to the next. Whatever slides or is moved by the window
 * system is waited for instead of being read once.
 */
#include "tests/launcher/gui/window_fixture.h"

#include <QScreen>

using testing::EndsWith;

namespace {

class Navigation : public WindowFixture
{
protected:
    /// The sheets that hold Benchmark, Game and Virtual reality.
    QString sheets() const
    {
        QStringList names;
        // A tag is the child of the sheet it lies on, and the sheet's name without "PaperSheet"
        // tells its place. "middle top low" therefore means that Game is on top and Virtual
        // reality lowest.
        for (const char *control : {"benchmarkTabControl", "interactiveTabControl", "vrTabControl"})
            names << item(control)->parentItem()->objectName().remove("PaperSheet");
        return names.join(' ');
    }

    QString openPages() const
    {
        QStringList names;
        // Run is listed with the pages because it comes and goes with them: the settings and the
        // credits are shown without it.
        for (const char *page : {"benchmarkTab", "interactiveTab", "vrTab", "settingsTab",
                                 "creditsTab", "runButton"}) {
            if (shown(page))
                names << page;
        }
        return names.join(' ');
    }

    bool comesToRestAt(const QString &tag, QPointF place) const
    {
        // The tags slide, so the place, in the window's coordinates, is polled until it is
        // reached.
        return eventually([&] { return item(tag)->mapToScene({}) == place; });
    }

    /// Where the focus is after each of \a count presses.
    QString walk(Qt::Key key, int count = 1)
    {
        QStringList names;
        // The focus is read after a press, so the item that the walk starts from is not part of
        // the answer.
        while (names.size() < count) {
            press(key);
            names << focused();
        }
        return names.join(' ');
    }

    QString tags() const
    {
        // The last part is asked of the running launcher, so this can be built only while the
        // fixture has one.
        return "?utm_source=launcher&utm_campaign=glimmerstrand_1.0_6184&utm_content="
               + launcher->sessionId();
    }
};

} // namespace

TEST_F(Navigation, TheWindowHasAFixedSizeAndReturnsToTheCentreOfTheScreen)
{
    EXPECT_EQ(window->title(), "VELMORA Glimmerstrand v1.0");
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), QSize(1024, 640));
    EXPECT_EQ(window->maximumSize(), QSize(1024, 640));

    const QPoint centre = window->screen()->geometry().center();
    EXPECT_EQ(window->geometry().center(), centre);
    window->setPosition(10, 10);
    // The window system may move the window late. Without this wait the last check could pass on
    // the old position, before the window had ever left the centre.
    ASSERT_TRUE(eventually([this] { return window->position() == QPoint(10, 10); }));
    emit launcher->resolutionChanged();
    EXPECT_TRUE(eventually([&] { return window->geometry().center() == centre; }));
}

TEST_F(Navigation, AClickedTabComesToTheTopSheetAndSetsTheRunType)
{
    EXPECT_EQ(sheets(), "top middle low");
    // Picks a type other than the first, so that the steps show Benchmark coming back with the
    // type that was chosen on it.
    click("typeStress");

    // The order matters, as each row starts from the sheets that the row before it left. A clicked
    // tab changes places with the one on top: from "middle top low", a click on Virtual reality
    // gives "middle low top". Settings and credits send the top one to the middle, which is why
    // "middle" can occur twice.
    const struct
    {
        const char *clicked, *sheets, *pages;
        BenchmarkType type;
    } steps[] = {
        {"benchmarkTabControl", "top middle low", "benchmarkTab runButton", TYPE_STRESS},
        {"interactiveTabControl", "middle top low", "interactiveTab runButton", TYPE_INTERACTIVE},
        {"vrTabControl", "middle low top", "vrTab runButton", TYPE_VR_INTERACTIVE},
        {"benchmarkTabControl", "top low middle", "benchmarkTab runButton", TYPE_STRESS},
        {"settingsIcon", "middle low middle", "settingsTab", TYPE_STRESS},
        {"settingsIcon", "middle low middle", "settingsTab", TYPE_STRESS},
        {"creditsButton", "middle low middle", "creditsTab", TYPE_STRESS},
        {"settingsIcon", "middle low middle", "settingsTab", TYPE_STRESS},
        {"creditsButton", "middle low middle", "creditsTab", TYPE_STRESS},
        {"interactiveTabControl", "middle top middle", "interactiveTab runButton",
         TYPE_INTERACTIVE},
    };
    for (const auto &step : steps) {
        // The distance from the start of the array is the row's index. It needs the loop variable
        // to be a reference; a copy would not lie in the array.
        SCOPED_TRACE(&step - steps);
        click(step.clicked);
        EXPECT_EQ(sheets(), step.sheets);
        EXPECT_EQ(openPages(), step.pages);
        EXPECT_EQ(parameters->type(), step.type);
        // The settings icon stays checked on the credits page too, so it is checked exactly when
        // Run is out of sight.
        EXPECT_EQ(property("settingsIcon", "checked"), !shown("runButton"));
    }
    // These are the same places as in the next test, where Benchmark is on top instead of Game:
    // changing sheets does not shift a tag at rest.
    EXPECT_TRUE(comesToRestAt("benchmarkTabControl", {306, 167}));
    EXPECT_TRUE(comesToRestAt("interactiveTabControl", {308, 242}));
    EXPECT_TRUE(comesToRestAt("vrTabControl", {308, 318}));
}

TEST_F(Navigation, AnUncheckedTagSlidesOutAndStaysUnderThePointer)
{
    QTest::mouseMove(window, {495, 270});
    // Hovering draws the tag 34 to the left of its resting place.
    EXPECT_TRUE(comesToRestAt("interactiveTabControl", {308 - 34, 242}));
    // A frame has to pass after the slide, so that a hover lost through the tag's own movement
    // would show here.
    awaitFrame(window);
    EXPECT_EQ(property("interactiveTabControl", "hovered"), true);

    QTest::mouseMove(window, {400, 190});
    EXPECT_TRUE(comesToRestAt("interactiveTabControl", {308, 242}));
    // Benchmark is the checked tag, which does not slide out.
    EXPECT_EQ(item("benchmarkTabControl")->mapToScene({}), QPointF(306, 167));

    QTest::mouseClick(window, Qt::LeftButton, {}, {520, 270}); // On the paper that hides its end.
    EXPECT_TRUE(shown("benchmarkTab"));
}

TEST_F(Navigation, UpAndDownRunRoundTheTagsAndTheMenu)
{
    EXPECT_EQ(focused(), "benchmarkTabControl");
    // Three tags and three icons make a ring of six, so the sixth press is back at the start.
    EXPECT_EQ(walk(Qt::Key_Down, 6), "interactiveTabControl vrTabControl settingsIcon helpIcon "
                                     "leaderboardIcon benchmarkTabControl");
    EXPECT_EQ(walk(Qt::Key_Up, 6), "leaderboardIcon helpIcon settingsIcon vrTabControl "
                                   "interactiveTabControl benchmarkTabControl");
}

TEST_F(Navigation, RightAndTabLeadIntoTheOpenTab)
{
    // From the tag, Right goes to the type that is checked; from there Up and Down go round the
    // three types and wrap at both ends.
    EXPECT_EQ(walk(Qt::Key_Right), "typePerformance");
    EXPECT_EQ(walk(Qt::Key_Up, 3), "typeStress typeVrReady typePerformance");
    EXPECT_EQ(walk(Qt::Key_Down, 4), "typeVrReady typeStress typePerformance typeVrReady");
    EXPECT_EQ(walk(Qt::Key_Left), "benchmarkTabControl");
    EXPECT_EQ(walk(Qt::Key_Tab, 2), "typePerformance presetId");

    // A click on a type also takes the focus, so the walks that follow start from that type and
    // not from the tag.
    click("typeVrReady");
    EXPECT_EQ(walk(Qt::Key_Right), "vrPresetId");
    click("typeStress");
    EXPECT_EQ(walk(Qt::Key_Tab), "stressDuration");
    click("typeStress");
    EXPECT_EQ(walk(Qt::Key_Backtab), "benchmarkTabControl");

    // Down puts the focus on Game and Space opens it. That is why Tab, pressed on the help icon
    // further down, leads into the demo form.
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    EXPECT_EQ(walk(Qt::Key_Down, 3), "vrTabControl settingsIcon helpIcon");
    EXPECT_EQ(walk(Qt::Key_Tab), "demoPresetId");
    click("vrTabControl");
    // With the tab's controls locked, the focus goes to the notice itself.
    EXPECT_EQ(walk(Qt::Key_Right), "vrLocker");
}

TEST_F(Navigation, TheCreditsScrollWithTheKeys)
{
    click("settingsIcon");
    click("creditsButton");
    QQuickItem *last = find(item("credits"), "text", "Made by VELMORA");
    ASSERT_TRUE(last);
    // The lower edge of the last line in the window's coordinates; it is worked out at each call
    // because scrolling moves it.
    const auto bottom = [&] { return last->mapToScene({0, last->height()}).y(); };
    awaitFrame(window);
    // 640 is the height of the window, so the last line starts out of sight.
    EXPECT_GT(bottom(), 640);

    walk(Qt::Key_Down, 12);
    // 82 + 540 is 622: at the end of the scroll the last line stands 18 above the window's lower
    // edge.
    EXPECT_NEAR(bottom(), 82 + 540, 1);
}

TEST_F(Navigation, WebLinksOpenTheConfiguredOrTheBuiltInPage)
{
    // Empties the settings so that one address alone is configured; the other links have to fall
    // back on their built-in pages.
    launcher->settingsWrapper()->clear();
    launcher->settingsWrapper()->set("engine_url", "https://example.org/?a=1");

    click("logo");
    EXPECT_EQ(openedUrl(), "https://benchmark.example.com/glimmerstrand" + tags());
    click("poweredByLogo");
    EXPECT_EQ(openedUrl(), "https://example.org/?a=1" + tags());
    click("leaderboardIcon");
    EXPECT_EQ(openedUrl(), "https://benchmark.example.com/leaderboards" + tags());

    // This logo is on the results page, so a run is needed to reach it, and the page must be left
    // before the settings are opened.
    runForResults();
    click("resultsLogo");
    EXPECT_EQ(openedUrl(), "https://www.example.com/" + tags());
    leaveResults();

    click("settingsIcon");
    clickLinkIn("makerLine");
    EXPECT_EQ(openedUrl(), "https://www.example.com/" + tags());
}

TEST_F(Navigation, TheDocumentsAndTheScreenshotsFolderOpen)
{
    click("helpIcon");
    EXPECT_THAT(openedUrl().toStdString(), EndsWith("_User_Manual.pdf"));
    click("settingsIcon");
    click("eulaButton");
    EXPECT_THAT(openedUrl().toStdString(), EndsWith("_License_Agreement.pdf"));
    click("screenshotsFolderButton");
    // The home path begins with a slash of its own, so the address has three in a row.
    EXPECT_EQ(openedUrl(), "file://" + QDir::homePath() + "/.Glimmerstrand/screenshots");
}

TEST_F(Navigation, TheSettingsSwitchesShowAndStoreTheirValues)
{
    SettingsWrapper *settings = launcher->settingsWrapper();
    // With no stored value the sound switch shows OFF, while the tooltips show ON.
    settings->remove("sounds");
    click("settingsIcon");
    EXPECT_EQ(text("settingsSound"), "OFF");
    EXPECT_EQ(text("settingsTooltips"), "ON");

    click("settingsSound");
    click("settingsTooltips");
    EXPECT_EQ(settings->get("sounds"), "1");
    EXPECT_EQ(settings->get("tooltips"), "0");

    click("settingsDpiScaling");
    EXPECT_EQ(awaitPopup("dpiScalingPopup"), "DPI Scaling");
    EXPECT_EQ(text("cancel") + '|' + text("ok"), "Restart Later|Restart Now");
    // Putting the restart off must still keep the new value, which the second start below reads.
    click("cancel");
    awaitNoPopup();

    start();
    click("settingsIcon");
    EXPECT_EQ(text("settingsDpiScaling"), "ON");
}
