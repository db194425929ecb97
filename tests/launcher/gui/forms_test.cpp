/*
 * Works the launcher's settings forms through the window and checks the binding in both
 * directions: operating a control must write the launcher's parameters, and setting a parameter in
 * code must show in the control. An item and the parameter behind it mostly share one name, so one
 * string serves to find both. The shared checks take a list, a switch or a size field through a
 * full cycle and leave it in a known state, on which later steps of the same test rely. The
 * remaining tests deal with locked controls, refused input, and choosing rows by pointer, keys and
 * wheel.
 */
#include "tests/launcher/gui/window_fixture.h"

#include <QScreen>
#include <QWheelEvent>

namespace {

class Forms : public WindowFixture
{
protected:
    // The performance form's size; the stress and demo forms keep theirs in other parameters.
    QSize size() const { return {parameters->width(), parameters->height()}; }

    // The preset has to come first: under a ready-made preset the resolution list is disabled, and
    // the width and height fields appear once that list is itself on Custom.
    void chooseCustomSize()
    {
        pick("presetId", "Custom");
        pick("resolution", "Custom");
    }

    // One list, named by the parameter that it sets. Give a picked value other than 0, or the
    // reset to 0 that follows the pick would change nothing and prove nothing.
    struct ListCase
    {
        const char *setting;
        const char *pickedText;
        int pickedValue;
        const char *firstText; ///< Of the value 0.
    };

    /// Leaves each list on its first row, which is the custom one where there is such.
    void expectListsToWriteAndFollow(std::initializer_list<ListCase> lists)
    {
        for (const ListCase &list : lists) {
            SCOPED_TRACE(list.setting);
            pick(list.setting, list.pickedText);
            EXPECT_EQ(parameters->property(list.setting).toInt(), list.pickedValue);
            // Set in code after a pick by hand, because a pick that broke the binding would leave
            // the old text standing. For "shadersQuality", "Extreme" writes 3, and then 0 must
            // bring up "Low".
            parameters->setProperty(list.setting, 0);
            EXPECT_EQ(text(list.setting), list.firstText);
        }
    }

    void expectSwitchesToWriteAndFollow(std::initializer_list<const char *> settings)
    {
        for (const char *setting : settings) {
            SCOPED_TRACE(setting);
            // Reading the current value first lets the check start from either state; the switch
            // is back on that value at the end.
            const bool before = parameters->property(setting).toBool();
            click(setting);
            EXPECT_EQ(parameters->property(setting), !before);
            // The way back goes through the model, which shows that the click has not cut the
            // switch off from it.
            parameters->setProperty(setting, before);
            EXPECT_EQ(text(setting), before ? "ON" : "OFF");
        }
    }

    /// \a field takes \a minimum but no less, and Run follows.
    void expectLowerBound(const char *field, int minimum)
    {
        SCOPED_TRACE(field);
        // Refused text must not reach the model, so the model has to hold this value through both
        // refusals.
        const QVariant before = parameters->property(field);
        // For a minimum of 512 the refused texts are "511" and the empty field.
        for (const QString &refused : {QString::number(minimum - 1), QString()}) {
            type(field, refused);
            EXPECT_EQ(property(field, "color"), QColor("#c94921"));
            EXPECT_FALSE(enabled("runButton"));
            EXPECT_EQ(parameters->property(field), before);
        }
        // Ends on a valid number. A field left invalid would keep Run disabled and fail the next
        // bound checked on the same form.
        type(field, QString::number(minimum));
        EXPECT_EQ(property(field, "color"), QColor(Qt::black));
        EXPECT_TRUE(enabled("runButton"));
        EXPECT_EQ(parameters->property(field), minimum);
    }
};

} // namespace

TEST_F(Forms, APresetFillsTheFormAndOnlyTheCustomOneUnlocksIt)
{
    // Gives the disabled controls in the order of this list, so the result can be compared as a
    // whole.
    const auto locked = [this] {
        QStringList names;
        for (const char *name : {"graphicsApi", "fullscreenMode", "resolution", "shadersQuality",
                                 "texturesQuality", "dof", "motionBlur"}) {
            if (!enabled(name))
                names << name;
        }
        return names;
    };
    EXPECT_EQ(text("resolution"), "1920 × 1080 (FHD)");

    pick("presetId", "8K Optimized");
    EXPECT_EQ(text("performanceSettings"),
              "Preset|8K Optimized|Graphics API|OpenGL|Fullscreen|Enabled|"
              "Resolution|7680 × 4320 (8K)|Shaders Quality|8K Optimized|Textures Quality|High|"
              "Depth of Field|OFF|Motion Blur|ON");
    // Seven is the full length of the list above: a ready-made preset locks every one of these
    // controls.
    EXPECT_EQ(locked().size(), 7);

    pick("presetId", "Custom");
    // The graphics API stays locked even under Custom.
    EXPECT_EQ(locked(), QStringList{"graphicsApi"});
    EXPECT_TRUE(shown("note"));
}

TEST_F(Forms, TheBenchmarkTabsControlsWriteTheModelAndStillFollowIt)
{
    // The preset list must stay first: it is left on 0, which is Custom, and that unlocks the
    // lists and switches checked after it.
    expectListsToWriteAndFollow({{"presetId", "720p Low", 1, "Custom"},
                                 {"fullscreenMode", "Borderless Window", 2, "Disabled"},
                                 {"shadersQuality", "Extreme", 3, "Low"},
                                 {"texturesQuality", "High", 2, "Low"}});
    expectSwitchesToWriteAndFollow({"dof", "motionBlur"});
    // Resolution is not one parameter: a picked row writes a width and a height, so it cannot go
    // into the table above.
    pick("resolution", "1600 × 900");
    EXPECT_EQ(size(), QSize(1600, 900));
    // The preset changes the size from the model's side, and the list has to follow although a row
    // in it was just picked by hand.
    pick("presetId", "4K Optimized");
    EXPECT_EQ(text("resolution"), "3840 × 2160 (4K UHD)");

    click("typeVrReady");
    expectListsToWriteAndFollow({{"vrPresetId", "VR Future", 4, "VR Custom"},
                                 {"vrDeviceId", "Oculus Rift", 2, "Custom"},
                                 {"vrShadersQuality", "VR Optimum", 1, "VR Minimum"},
                                 {"vrTexturesQuality", "Medium", 1, "Low"}});

    click("typeStress");
    expectListsToWriteAndFollow({{"stressFullscreenMode", "Borderless Window", 2, "Disabled"},
                                 {"stressTexturesQuality", "High", 2, "Low"}});
}

TEST_F(Forms, TheGameTabsControlsWriteTheModelAndStillFollowIt)
{
    click("interactiveTabControl");
    // The resolution list has the same name on several forms, so the tab that is open decides
    // which one is meant. Here it writes the demo size.
    EXPECT_EQ(text("resolution"), "1920 × 1080 (FHD)");
    expectListsToWriteAndFollow({{"demoPresetId", "720p Low", 1, "Custom"},
                                 {"demoFullscreenMode", "Borderless Window", 2, "Disabled"},
                                 {"demoShadersQuality", "Extreme", 3, "Low"},
                                 {"demoTexturesQuality", "High", 2, "Low"}});
    expectSwitchesToWriteAndFollow({"demoVsync", "demoDOF", "demoMotionBlur"});
    pick("resolution", "1600 × 900");
    EXPECT_EQ(QSize(parameters->demoWidth(), parameters->demoHeight()), QSize(1600, 900));
    pick("demoPresetId", "720p Low");
    // This row is spelt with the letter x, while others such as "1600 × 900" have the
    // multiplication sign; the texts must match exactly.
    EXPECT_EQ(text("resolution"), "1280 x 720 (720p)");
}

TEST_F(Forms, RunFollowsTheValidityOfEveryCustomSize)
{
    chooseCustomSize();
    // Custom takes over the size that was set before it, so the fields open with 1920 and 1080
    // rather than empty.
    EXPECT_EQ(text("width") + ' ' + text("height"), "1920 1080");
    expectLowerBound("width", 512);
    expectLowerBound("height", 512);
    // Leaves the performance form invalid on purpose; the last lines of the test come back to it.
    type("width", "5");

    click("typeVrReady");
    // Run depends on the form that is shown, so the bad width on the performance form does not
    // count here.
    EXPECT_TRUE(enabled("runButton"));
    expectLowerBound("vrWidth", 1332);
    expectLowerBound("vrHeight", 1586);

    click("typeStress");
    pick("resolution", "Custom");
    expectLowerBound("stressWidth", 512);
    expectLowerBound("stressHeight", 512);

    click("interactiveTabControl");
    pick("demoPresetId", "Custom");
    pick("resolution", "Custom");
    expectLowerBound("demoWidth", 512);
    expectLowerBound("demoHeight", 512);

    click("benchmarkTabControl");
    click("typePerformance");
    // The "5" has outlasted the visits to the other forms, and Run is disabled again as soon as
    // its form is shown.
    EXPECT_FALSE(enabled("runButton"));
}

TEST_F(Forms, AnInvalidSizeIsForgottenWhenItsFieldGoes)
{
    chooseCustomSize();
    // 19 is below the minimum of 512, so it stays in the field alone and the model keeps 1920.
    type("width", "19");
    pick("presetId", "1080p High"); // The model's width does not change.
    EXPECT_TRUE(enabled("runButton"));
    chooseCustomSize();
    // A field that comes back is filled from the model, not with the text that was last typed into
    // it.
    EXPECT_EQ(text("width"), "1920");

    click("typeVrReady");
    type("vrWidth", "13");
    pick("vrDeviceId", "Oculus Rift");
    EXPECT_TRUE(enabled("runButton"));
    // For this headset the size is a text to read, and it must be the headset's own, with no trace
    // of the "13".
    pick("vrDeviceId", "HTC Vive");
    EXPECT_EQ(text("eyeResolution"), "1512 x 1680");
}

TEST_F(Forms, TheDurationKeepsItsLastNumberAndNeverBlocksRun)
{
    click("typeStress");
    // The cases run in order on one field. The empty text and "0" leave the 30 in place that was
    // there before; characters other than digits drop out, so "a9b0" gives 90 and "1,000" gives
    // 1000; the last case is cut to its first five digits.
    const std::pair<const char *, int> cases[] = {
        {"", 30}, {"0", 30}, {"a9b0", 90}, {"1,000", 1000}, {"1234567", 12345}};
    for (const auto &[typed, minutes] : cases) {
        type("stressDuration", typed);
        EXPECT_EQ(parameters->stressDuration(), minutes) << typed;
        EXPECT_TRUE(enabled("runButton"));
    }
}

TEST_F(Forms, SystemIsTheSizeOfTheScreen)
{
    click("typeStress");
    EXPECT_EQ(text("resolution"), "System");
    // Moves away from System first, so that picking it again has to write the size anew.
    pick("resolution", "1366 × 768");
    EXPECT_EQ(parameters->stressWidth(), 1366);
    pick("resolution", "System");
    // Qt gives the screen's size in device-independent pixels, while the parameters hold real
    // ones, hence the factor. At a ratio of 2, a screen of 960 × 540 would have to give 1920 ×
    // 1080.
    EXPECT_EQ(QSize(parameters->stressWidth(), parameters->stressHeight()),
              window->screen()->size() * window->devicePixelRatio());
}

TEST_F(Forms, NeitherThePointerNorTheKeysCanChooseAGroupHeader)
{
    chooseCustomSize();
    // The click on the header must neither choose it nor close the list, since the two keys below
    // work on the list while it is open.
    click(find(dropDown("resolution"), "text", "16:9"));
    EXPECT_EQ(text("resolution"), "Custom");
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("resolution"), "1280 x 720 (720p)");

    press(Qt::Key_Up); // Now with the list closed.
    EXPECT_EQ(text("resolution"), "Custom");
    // The first step gives 1280 x 720, as above, and ten more end on 1280 × 800. That size is not
    // 16:9, so the way leads out of the first group without a stop on a header.
    for (int step = 0; step < 11; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(text("resolution"), "1280 × 800");
    EXPECT_EQ(size(), QSize(1280, 800));
}

TEST_F(Forms, TheWheelReachesTheLastResolution)
{
    pick("presetId", "Custom");
    QQuickItem *rows = dropDown("resolution");
    // The open list has to end inside the window, or its last rows would be out of the pointer's
    // reach.
    EXPECT_LE(rows->mapToScene({0, rows->height()}).y(), window->height());

    const QPoint place = rows->mapToScene(rows->boundingRect().center()).toPoint();
    // The limit of 20 turns keeps the loop from running for ever if the list does not reach its
    // end; the click below would then show the failure.
    for (int turns = 0; turns < 20 && !rows->property("atYEnd").toBool(); ++turns) {
        // Qt counts 120 units for one notch of a usual wheel, so this is three notches, and the
        // minus sign scrolls towards the end of the list.
        QWheelEvent turn(place, window->mapToGlobal(place), {}, {0, -3 * 120}, {}, {},
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &turn);
        // The list glides on after the event, so atYEnd is worth reading only once it has come to
        // rest.
        ASSERT_TRUE(eventually([&] { return !rows->property("moving").toBool(); }));
    }
    click(find(rows, "text", "10240 × 4320"));
    EXPECT_EQ(size(), QSize(10240, 4320));
}

TEST_F(Forms, TheVrTabIsLocked)
{
    // The tab can be opened, but it holds a notice, and both its preset list and Run are disabled.
    click("vrTabControl");
    EXPECT_EQ(text("vrLocker"), "    VR headsets support under Linux is currently unavailable");
    EXPECT_FALSE(enabled("demoVrPresetId"));
    EXPECT_FALSE(enabled("runButton"));
}
