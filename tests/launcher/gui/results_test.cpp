/*
 * Lets a scripted engine finish a run and checks the results page: its figures, the machine's
 * details, and what can be saved, published or captured from it. To reach values that the engine
 * does not supply, tests catch the map of a run, change some of its entries and emit the
 * launcher's signal again. The page keeps the result it was filled with, apart from the form and
 * from what the launcher does next, and several tests leave and reopen it to prove this. Saving
 * and screenshots go through dialogs that are windows of their own, and are clicked like the main
 * one.
 */
#include "tests/launcher/gui/window_fixture.h"

#include <QJsonDocument>
#include <QScreen>
#include <QSignalSpy>

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

class Results : public WindowFixture
{
protected:
    /// Which of the three ways out the page offers.
    QString offers() const
    {
        QStringList names;
        // The first word of the label stands for the button, so "Compare results online" counts as
        // "Compare".
        for (const char *name : {"compareLink", "resultSaveButton", "publishResultButton"}) {
            if (shown(name))
                names << text(name).section(' ', 0, 0);
        }
        return names.join(' ');
    }

    /// Runs, and returns the map that the page was filled from.
    template<typename Signal>
    QVariantMap resultOfRun(Signal signal)
    {
        // The spy has to exist before the run starts. If the signal does not come, value() falls
        // back on empty values and the map is empty.
        const QSignalSpy spy(launcher.get(), signal);
        runForResults();
        return spy.value(0).value(0).toMap();
    }

    static QVariantMap with(QVariantMap result, const QByteArray &json)
    {
        // The caller writes the members without the outer braces. An entry is replaced as a whole,
        // so a new "cpus" list takes the place of the old one and is not merged with it; the
        // caller's own map stays as it was, because this is a copy.
        const QVariant changes = QJsonDocument::fromJson('{' + json + '}').toVariant();
        // Broken JSON gives an invalid variant, so a slip in a test's text is reported here and
        // not as a puzzling page.
        EXPECT_TRUE(changes.isValid()) << json.constData();
        result.insert(changes.toMap());
        return result;
    }

    void reopen()
    {
        click("resultsButton");
        awaitResultsPage();
    }

    QQuickItem *awaitDialog(const QString &title)
    {
        QQuickWindow *dialog = nullptr;
        EXPECT_TRUE(eventually([&] {
            // The dialog is a top-level window of its own. It counts once it is exposed, since
            // before that a click might not reach it.
            for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
                if (candidate->title() == title && candidate->isExposed())
                    dialog = qobject_cast<QQuickWindow *>(candidate);
            }
            return dialog != nullptr;
        }));
        // If there is no dialog, the main window's content keeps the caller from using a null
        // pointer; the failure has been recorded by then.
        return (dialog ? dialog : window)->contentItem();
    }
};

} // namespace

TEST_F(Results, APerformanceRunShowsItsFiguresSettingsAndMachine)
{
    pick("presetId", "720p Low");
    runForResults();

    EXPECT_EQ(text("benchmarkResult"),
              "Results|(720p Low)|Settings|Version:|1.0|Graphics API:|OpenGL|"
              "Resolution:|1280 x 720|Fullscreen:|Enabled|Shaders:|Low|Textures:|Low|"
              "DOF:|disabled|Motion Blur:|disabled|4321|Compare results online|"
              "<b>FPS:</b> Min <b>24.50</b>, Avg <b>60.75</b>, Max <b>120.25</b>|"
              "<b>GPU °C:</b> N/A");
    // The patterns leave open the parts between the names, such as the actual clock and the
    // kernel's version.
    EXPECT_THAT(
        text("systemInfo").toStdString(),
        MatchesRegex(R"(Configuration\|CPU:\|Intel Core i7-4770 @ 3400 MHz .*\|RAM:\|16 GB\|)"
                     R"(GPU:\|Sapphire .* 8 GB \(Ellesmere\)\|Driver:\|22.3.6 .*\|)"
                     R"(OS:\|Debian GNU/Linux 12 .* kernel .*)"));
    EXPECT_EQ(offers(), "Compare Save Publish");
    // The first six lie under the page and must not show through; the last one belongs to another
    // kind of result.
    for (const char *covered : {"benchmarkTab", "runButton", "vrTabControl", "helpIcon",
                                "poweredByLogo", "resultsButton", "vrReadyResult"})
        EXPECT_FALSE(shown(covered)) << covered;

    click("compareLink");
    // These parameters differ from those of the other web links: there are two empty ones, and a
    // dot stands before the build number.
    EXPECT_EQ(openedUrl(), "https://benchmark.example.com/leaderboards?utm_source=launcher"
                           "&utm_medium=&utm_term=&utm_content="
                               + launcher->sessionId() + "&utm_campaign=glimmerstrand_1.0.6184");
    click("publishResultButton");
    EXPECT_EQ(awaitPopup("errorPopup"), "Server connection required");
}

TEST_F(Results, AVrReadyRunPlacesItsScoreOnTheScale)
{
    click("typeVrReady");
    pick("vrDeviceId", "HTC Vive");
    const QVariantMap result = resultOfRun(&Launcher::showVrReadyResult);

    // The frame times are the frame rates turned round: 1000 / 120.25 gives the 8.32 ms minimum
    // and 1000 / 24.50 the 40.82 ms maximum.
    EXPECT_EQ(text("vrReadyResult"),
              "VR Ready?|(VR Minimum)|5400|Not Ready|Capable|Ready|Settings|Version:|1.0|"
              "Graphics API:|OpenGL|VR Headset:|HTC Vive|Per-eye Resolution:|1512 x 1680|"
              "Shaders:|VR Minimum|Textures:|Low|Statistics|"
              "<b>FPS:</b> Min <b>24.50</b>, Avg <b>60.75</b>, Max <b>120.25</b>|"
              "<b>Frame, ms:</b> Min <b>8.32</b>, Max <b>40.82</b>|<b>GPU °C:</b> N/A");
    EXPECT_EQ(offers(), "");

    // The score grows evenly with the average rate, 90 giving 8000, so the 60.75 of the run gave
    // 60.75 / 90 × 8000 = 5400. It stops at 10000, which 500 would far exceed.
    const std::pair<QByteArray, int> cases[] = {{"90", 8000}, {"500", 10000}, {"0", 0}};
    for (const auto &[average, score] : cases) {
        emit launcher->showVrReadyResult(with(result, R"("fps_min": 0, "fps_avg": )" + average));
        EXPECT_EQ(text("vrReadyNumericIndicator"), QString::number(score));
        // The middle of the indicator stands on the score: 8000 gives 544 × 0.8 − 55.5 = 379.7. At
        // 0 the result is −55.5, so half of it lies to the left of the scale.
        const double left = 544.0 * score / 10000 - 111.0 / 2;
        EXPECT_TRUE(eventually([&] { return item("vrReadyNumericIndicator")->x() == left; }));
    }
    // A minimum rate of 0 has no frame time to turn into, and the page shows 0 for it.
    EXPECT_THAT(text("statistics").toStdString(), HasSubstr("Min <b>8.32</b>, Max <b>0</b>"));
}

TEST_F(Results, AStressResultShowsNoFiguresButItsOwn)
{
    click("typeStress");
    // In minutes; the page has to show it as 2h 30m.
    type("stressDuration", "150");
    const QVariantMap result = resultOfRun(&Launcher::showStressResult);
    // Sent again with sensor values added. 41.25 is shown with one decimal as 41.3, and the
    // minimum utilization must not appear although it is given.
    emit launcher->showStressResult(
        with(result, R"("gpu_temperature_min": 41.25, "gpu_temperature_max": 78,
                        "gpu_utilization_min": 5, "gpu_utilization_max": 99)"));

    // Both results below share this part, because the form does not change between the two runs.
    const QString settings = "Results|(stress)|Settings|Version:|1.0|Graphics API:|OpenGL|"
                             "Resolution:|1920 x 1080|Fullscreen:|Enabled|Textures:|Medium|";
    EXPECT_EQ(text("benchmarkResult"),
              settings
                  + "PASSED|Run time: 2h 30m|"
                    "<b>FPS:</b> Min <b>24.50</b>, Avg <b>60.75</b>, Max <b>120.25</b>|"
                    "<b>GPU °C:</b> Min <b>41.3</b>, Max <b>78.0</b>|"
                    "<b>GPU Utilization:</b> Max <b>99%</b>");
    EXPECT_EQ(offers(), "");

    leaveResults();
    // The engine reports a failure and ends with code 1, which must bring both a popup and a page
    // marked FAILED, without frame rates.
    engine.script("failed: incorrect settings\nopengl\n800\n600\n1\n", "exit 1");
    runForResults();
    EXPECT_EQ(awaitPopup("errorPopup"), "Benchmark failed");
    EXPECT_EQ(text("benchmarkResult"), settings + "FAILED|Run time: N/A|<b>GPU °C:</b> N/A");
}

TEST_F(Results, ThePageFollowsItsResultAndNotTheForm)
{
    pick("presetId", "Custom");
    runForResults();
    // A result with custom settings can be compared but neither saved nor published.
    EXPECT_EQ(offers(), "Compare");
    leaveResults();
    pick("presetId", "1080p High");
    reopen();
    // The form now has a ready-made preset, but the page still shows the custom result, so its
    // offers must not grow.
    EXPECT_EQ(offers(), "Compare");

    leaveResults();
    runForResults();
    // The whole text of a page made with a preset; after the preset and the type have been changed
    // on the form, it must read the same.
    const QString page = text("results");
    leaveResults();
    pick("presetId", "Custom");
    click("typeStress");
    reopen();
    EXPECT_EQ(text("results"), page);
    EXPECT_EQ(offers(), "Compare Save Publish");
}

TEST_F(Results, AResultThatTheLauncherHasLetGoCanBeReadButNotSavedOrPublished)
{
    runForResults();
    leaveResults();
    // The engine is held back, so the second run is still going on while the first result is
    // opened again. In that state the score can be read, but Save and Publish are gone.
    engine.script(engineAnswer(), {}, ScriptedEngine::AWAIT_RELEASE);
    click("runButton");
    reopen();
    EXPECT_EQ(text("benchmarkResultScore"), "4321");
    EXPECT_EQ(offers(), "Compare");

    engine.release();
    // The end of the second run brings a result that the launcher holds, and all three offers
    // return.
    EXPECT_TRUE(eventually([this] { return offers() == "Compare Save Publish"; }));
}

TEST_F(Results, TheKeyboardMovesToThePageAndBack)
{
    runForResults();
    press(Qt::Key_Space);
    // Space must not start another run on the form that lies under the page.
    EXPECT_FALSE(launcher->isBenchmarkRunned());

    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "resultsBackButton");
    press(Qt::Key_Space);
    // Leaving by keyboard puts the focus back on the tag of the open tab.
    EXPECT_EQ(focused(), "benchmarkTabControl");
    EXPECT_TRUE(enabled("runButton"));
}

// Numbers appear in the row titles when there is more than one processor or card. The base clock
// is "Stock", and the maximum or the boost clock is "Actual"; a clock that is not given is left
// out. 15800 MB of memory are 15.4 GB and are cut to 15.
TEST_F(Results, TheConfigurationRowsFollowFromTheMachine)
{
    QVariantMap result = resultOfRun(&Launcher::showResult);
    // Taking the machine's own sections out leaves each case with nothing but the rows it asks
    // for.
    for (const char *section : {"cpus", "memory", "gpus", "os"})
        result.remove(section);

    // Equal cards share a row with a count. 1000 MB are shown in MB, 1001 MB as 1 GB, and −1 not
    // at all. A card whose is_active is 1 leaves the others out; without such a card, those with 0
    // are left out. Percent signs in a driver's name must come through as they are. The heading
    // "OS:" stays even when the section holds no name.
    const std::pair<QByteArray, QString> cases[] = {
        {R"("cpus": [{"vendor": "AMD", "name": "A", "base_clock_mhz": 3000, "max_clock_mhz": 4100},
                     {"name": "B", "base_clock_mhz": 2000}, {"boost_clock_mhz": 900}])",
         "CPU 1:|AMD A @ 3000 MHz (Stock) / 4100 MHz (Actual)|CPU 2:|B @ 2000 MHz (Stock)|"
         "CPU 3:|@ 900 MHz (Actual)"},
        {R"("memory": {"total_amount": 15800})", "RAM:|15 GB"},
        {R"("memory": {"total_amount": -1})", "RAM:|0 GB"},
        {R"("gpus": [{"chip_name": "A", "vram_mb": 1000}, {"chip_name": "B", "vram_mb": 1001},
                     {"chip_name": "A", "vram_mb": 1000}, {"chip_name": "C", "vram_mb": -1}])",
         "GPU 1:|A 1000 MB x 2|GPU 2:|B 1 GB|GPU 3:|C"},
        {R"("gpus": [{"chip_name": "A", "is_active": -1, "driver": "a"},
                     {"chip_name": "B", "is_active": 1, "driver": "b"}])",
         "GPU:|B|Driver:|b"},
        {R"("gpus": [{"chip_name": "A", "is_active": 0}, {"chip_name": "B", "is_active": -1}])",
         "GPU:|B"},
        {R"("gpus": [{"device_id": 1, "chip_vendor": "Chip", "device_vendor": "Board", "type": 2,
                      "chip_name": "A", "device_name": "Card", "chip_codename": "X1"},
                     {"device_id": 2, "chip_vendor": "Chip", "device_vendor": "Board", "type": 1},
                     {"device_id": 3, "chip_vendor": "Chip", "device_vendor": "B", "is_mobile": -1},
                     {"device_id": 4, "chip_vendor": "Chip"}])",
         "GPU 1:|Board Card (X1)|GPU 2:|Chip|GPU 3:|Chip|GPU 4:|Chip"},
        {R"("gpus": [{"chip_name": "A", "driver_version": "1%2", "driver": "d%1"}],
            "os": {"opengl_version": "4.6"})",
         "GPU:|A|Driver:|1%2  (d%1) OpenGL 4.6|OS:"},
        {R"("os": {"distribution_name": "D", "distribution_version": "12", "version": "6.1"})",
         "OS:|D 12 kernel 6.1"},
        {R"("os": {"name": "N", "version": "7", "service_pack": 1, "build": "7601"})",
         "OS:|N 7 SP1 (build 7601)"},
    };
    for (const auto &[sections, rows] : cases) {
        emit launcher->showResult(with(result, sections));
        EXPECT_EQ(text("systemInfo"), "Configuration|" + rows);
    }

    // As markup, this would take no room and warn of the missing image.
    emit launcher->showResult(with(result, R"("cpus": [{"name": "<img src='x.png'>"}])"));
    awaitFrame(window);
    const QQuickItem *name = find(item("systemInfo"), "text", "<img src='x.png'>");
    ASSERT_TRUE(name);
    EXPECT_GT(name->implicitWidth(), 50);
}

TEST_F(Results, SaveWritesIntoTheFolderThatWasPickedInTheDialog)
{
    // Spaces, a percent sign and a hash have to survive the way through the dialog's addresses
    // into the path.
    const QDir folder(QDir::homePath() + "/.Glimmerstrand/results/today 100%2x #1");
    // Made before the dialog opens, so that the folder is there to be listed.
    folder.mkpath(".");
    runForResults();
    click("resultSaveButton");

    QQuickItem *dialog = awaitDialog("Save result as");
    ASSERT_TRUE(eventually([&] { return find(dialog, "text", folder.dirName()) != nullptr; }));
    EXPECT_TRUE(eventually([&] { // It is painted: the dark artwork behind it no longer shows.
        const QPoint place = dialog->mapToGlobal({5, 200}).toPoint();
        // Taken from the screen rather than from the window, as this shows what is really in view.
        const QPixmap pixel = window->screen()->grabWindow(0, place.x(), place.y(), 1, 1);
        return pixel.toImage().pixelColor(0, 0).lightness() > 220;
    }));
    click(find(dialog, "text", folder.dirName()));
    click(find(dialog, "text", "Choose"));

    EXPECT_EQ(awaitPopup("messagePopup"), "File saved successfully");
    // The score is part of the file's name; the stars leave the rest open, and there must be
    // exactly one such file.
    EXPECT_EQ(folder.entryList({"*_4321_*.score"}).size(), 1);
}

TEST_F(Results, AScreenshotShowsThePageAndStaysOnTheClipboard)
{
    runForResults();
    click("resultScreenshotButton");
    click(find(awaitDialog("Results screenshots path"), "text", "Choose"));

    EXPECT_EQ(awaitPopup("messagePopup"), "Screenshot saved successfully");
    const QImage picture = QGuiApplication::clipboard()->image();
    // Stops the test if there is no picture or it has another size, as the pixels below are looked
    // up at fixed places. The size also shows that the window was captured and not the dialog.
    ASSERT_EQ(picture.size(), window->size());
    EXPECT_NEAR(picture.pixelColor(657, 200).red(), 0xc9, 8); // The frame of the score.
    EXPECT_NEAR(picture.pixelColor(657, 200).green(), 0x49, 8);
    clickLinkIn("body");
    EXPECT_THAT(openedUrl().toStdString(), EndsWith("/.Glimmerstrand/screenshots"));
}
