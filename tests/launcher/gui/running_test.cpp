/*
 * Starts the scripted engine from the window and checks when Run is enabled, which arguments the
 * engine gets, and what the launcher says about video memory before a run. Run goes off as soon as
 * a run begins and comes back when it ends, so its state serves as the sign that the engine is
 * done. The memory tests compare the need of the chosen settings with the 8192 MB of the test's
 * card, in the label, in the bar and in the question that is asked when the need is greater.
 */
#include "tests/launcher/gui/window_fixture.h"
#include "tests/support/files.h"

using testing::HasSubstr;

namespace {

class Running : public WindowFixture
{
protected:
    bool runComesBack()
    {
        return eventually([this] { return enabled("runButton"); });
    }

    /// The colour of the VRAM bar's track at a share of its length.
    QColor barColor(double share)
    {
        // The track starts 2 in from the left and is 156 long, so a share of 0.1 is looked up at
        // 17.6.
        const QPointF place = item("vramBar")->mapToScene({2 + 156 * share, 6});
        // The grabbed picture is in real pixels, hence the factor.
        return window->grabWindow().pixelColor((place * window->devicePixelRatio()).toPoint());
    }

    // Custom keeps what the 8K preset has set, and raising the shaders then takes the need above
    // 8192 MB. The steps only work in this order, as the shaders are locked until the preset is
    // Custom.
    void chooseMoreThanTheCardHolds()
    {
        pick("presetId", "8K Optimized");
        pick("presetId", "Custom");
        pick("shadersQuality", "Extreme");
        ASSERT_GT(launcher->getRequiredVramAmount(), 8192);
    }
};

} // namespace

TEST_F(Running, RunStartsTheTypeThatIsShown)
{
    engine.script({});
    // Patterns, not whole command lines; the first also demands that the preset is the first
    // argument.
    const std::pair<const char *, const char *> cases[] = {
        {"typePerformance", "^-preset 2 .*-mode 0"},
        {"typeVrReady", "-vr_emulation"},
        {"typeStress", "-stress_duration 30"},
        {"interactiveTabControl", "-mode 1"},
    };
    for (const auto &[control, arguments] : cases) {
        click(control);
        click("runButton");
        EXPECT_FALSE(enabled("runButton"));
        ASSERT_TRUE(runComesBack());
        EXPECT_THAT(engine.arguments().join(' ').toStdString(), testing::ContainsRegex(arguments));
    }
}

TEST_F(Running, RunStaysDisabledUntilTheEngineEnds)
{
    engine.script({}, ScriptedEngine::AWAIT_RELEASE);
    click("runButton");
    // Neither another type nor another tab may enable Run while the engine is still held.
    for (const char *control : {"typeStress", "interactiveTabControl"}) {
        click(control);
        EXPECT_FALSE(enabled("runButton"));
    }
    engine.release();
    EXPECT_TRUE(runComesBack());
}

TEST_F(Running, AMissingEngineLeavesRunEnabled)
{
    QFile::remove(engine.program());
    click("runButton");
    EXPECT_EQ(awaitPopup("errorPopup"), "Benchmark failed");
    EXPECT_TRUE(enabled("runButton"));
}

TEST_F(Running, TheVramIndicatorFollowsTheSettings)
{
    const QColor warning("#c94921");
    EXPECT_EQ(text("vramLabel"), "1299 / 8192 MB");
    EXPECT_EQ(property("vramLabel", "color"), QColor(Qt::black));
    // 1299 of 8192 is about 0.16, so the bar is filled at 0.1 and still light at 0.2.
    EXPECT_EQ(barColor(0.1), QColor(Qt::black));
    EXPECT_GT(barColor(0.2).lightness(), 200);

    click("typeVrReady");
    EXPECT_EQ(text("vramLabel"), "1096 / 8192 MB");

    click("typePerformance");
    pick("presetId", "8K Optimized");
    EXPECT_EQ(barColor(0.45), QColor(Qt::black));
    EXPECT_NEAR(barColor(0.7).red(), warning.red() * 0.4, 4);

    chooseMoreThanTheCardHolds();
    EXPECT_EQ(property("vramLabel", "color"), warning);
    // Once the need exceeds the card, the bar is black nearly to its end.
    EXPECT_EQ(barColor(0.95), QColor(Qt::black));
}

TEST_F(Running, TooLittleVramAsksFirst)
{
    chooseMoreThanTheCardHolds();
    // Ways to get out of the question without agreeing. In the last, an error takes its place, and
    // the OK given to the error must not count as consent to the run.
    const std::function<void()> refusals[] = {
        [this] { click("cancel"); },
        [this] { press(Qt::Key_Escape); },
        [this] { click("logo"); },
        [this] {
            emit launcher->showError("Other news", {});
            awaitPopup("errorPopup");
            click("ok");
        },
    };
    for (const auto &refuse : refusals) {
        click("runButton");
        EXPECT_EQ(awaitPopup("vramLimitPopup"), "VRAM limit is reached");
        refuse();
        awaitNoPopup();
        EXPECT_TRUE(enabled("runButton"));
    }
    // The log proves that none of the refusals started a run, however briefly.
    EXPECT_THAT(readFile(QDir::homePath() + "/.Glimmerstrand/launcher_log.html").toStdString(),
                Not(HasSubstr("Run benchmark")));

    click("runButton");
    awaitPopup("vramLimitPopup");
    click("ok");
    EXPECT_FALSE(enabled("runButton"));
    awaitResultsPage();
}

TEST_F(Running, UnknownVramNeverBlocksRun)
{
    machine.setToolOutput("glxinfo", {});
    // The launcher is started again so that it reads the machine without the output of glxinfo.
    start();
    EXPECT_EQ(text("vramLabel"), "1299 / N/A MB");
    EXPECT_EQ(property("vramLabel", "color"), QColor("#c94921"));
    EXPECT_EQ(property("vramBar", "value"), 0);
    // The label is in the warning colour, yet the run has to go ahead without the question about
    // memory.
    runForResults();
}
