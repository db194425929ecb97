/*
 * Checks the rules between the benchmark settings by writing them as Qt properties, the way QML
 * does. Most tests go through changesBy(), which compares all writable properties before and after
 * a write, so that an unexpected side effect shows up as well as a missing one. Plain settings
 * must change alone, presets and headsets must fill the settings of their own group, and values
 * out of range must change nothing. The remaining tests pin the rows of the choice lists and the
 * layout that belongs to each screen mode.
 */
#include "launcher/settings/benchmark_parameters.h"

#include "launcher/settings/choices.h"
#include "tests/support/qt_printers.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// Starts at propertyOffset() to leave out what QObject declares, and skips the read-only
// properties, such as the choice lists.
QList<QMetaProperty> settingProperties()
{
    const QMetaObject &meta = BenchmarkParameters::staticMetaObject;
    QList<QMetaProperty> properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        if (meta.property(i).isWritable())
            properties << meta.property(i);
    }
    return properties;
}

using Values = std::map<std::string, int>;

// Booleans become 0 or 1, so that settings of all types can be compared in one map.
Values valuesOf(const BenchmarkParameters &parameters)
{
    Values values;
    for (const QMetaProperty &property : settingProperties())
        values[property.name()] = property.read(&parameters).toInt();
    return values;
}

/// Writes a property as QML does, and returns the settings that changed with it.
Values changesBy(BenchmarkParameters &parameters, const char *property, int value)
{
    const Values before = valuesOf(parameters);
    // True means that the property exists and took the type. A setter that refuses the value still
    // gives true.
    EXPECT_TRUE(parameters.setProperty(property, value)) << property;
    const Values after = valuesOf(parameters);

    Values changes;
    // Both maps are sorted by name, as set_difference requires. Whole pairs are compared, so a
    // width going from 800 to 512 leaves {"width", 512}, the new value.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::inserter(changes, changes.end()));
    return changes;
}

} // namespace

TEST(BenchmarkParameters, EachPlainSettingChangesAloneAndAnnouncesItOnce)
{
    // A new setting fails here first, as a reminder to look at the rules below for it.
    ASSERT_EQ(settingProperties().size(), 47);
    for (const QMetaProperty &property : settingProperties()) {
        const QString name = property.name();
        // Presets and devices change other settings too and have a test of their own.
        if (name.endsWith("Id"))
            continue;
        SCOPED_TRACE(property.name());

        BenchmarkParameters parameters;
        QSignalSpy changed(&parameters, property.notifySignal());
        QSignalSpy vram(&parameters, &BenchmarkParameters::updateVramIndicator);
        const int old = property.read(&parameters).toInt();
        // One step from the default has to stay within the range of each setting that isn't a
        // boolean.
        const int value = property.type() == QVariant::Bool ? !old : old + 1;

        EXPECT_EQ(changesBy(parameters, property.name(), value),
                  (Values{{property.name(), value}}));
        // Writing the same value again must not announce anything, so the count below stays at 1.
        parameters.setProperty(property.name(), value);

        EXPECT_EQ(changed.size(), 1);
        // The memory estimate depends on the type, the sizes, the screen mode and the qualities.
        // The pattern takes screenMode and demoScreenMode but not fullscreenMode, where a small s
        // stands in the middle of the name.
        EXPECT_EQ(vram.size(), int(name.contains(
                                   QRegularExpression("type|idth|eight|(^s|S)creenMode|Quality"))));
    }
}

TEST(BenchmarkParameters, RefusesValuesOutsideTheirRange)
{
    // Several values lie just past an end: presetId has the rows 0 to 6, so -1 and 7 are refused,
    // and a width of 511 is one below the smallest.
    const std::pair<const char *, int> refused[] = {
        {"width", 511},
        {"height", 0},
        {"demoWidth", 511},
        {"demoHeight", 511},
        {"stressWidth", 511},
        {"stressHeight", 511},
        {"vrWidth", 1331},
        {"vrHeight", 1585},
        {"demoVrWidth", 1331},
        {"demoVrHeight", 1585},
        {"stressDuration", 0},
        {"presetId", -1},
        {"presetId", 7},
        {"vrPresetId", 5},
        {"vrDeviceId", 3},
        {"type", 0},
        {"type", 6},
        {"graphicsApi", 3},
        {"fullscreenMode", 3},
        {"screenMode", 10},
        {"screenMode", 106},
        {"shadersQuality", 6},
        {"vrShadersQuality", 4},
        {"texturesQuality", -1},
    };
    BenchmarkParameters parameters;
    QSignalSpy vram(&parameters, &BenchmarkParameters::updateVramIndicator);
    for (const auto &[property, value] : refused)
        EXPECT_EQ(changesBy(parameters, property, value), Values()) << property << ' ' << value;
    EXPECT_TRUE(vram.isEmpty());

    // The lower limit itself is accepted.
    EXPECT_EQ(changesBy(parameters, "width", 512), (Values{{"width", 512}}));
}

TEST(BenchmarkParameters, APresetOrHeadsetFillsItsOwnGroup)
{
    const struct
    {
        const char *property;
        int row;
        // Just the settings whose value differs afterwards. What a preset writes without changing
        // it doesn't appear here.
        Values follow;
    } cases[] = {
        {"presetId", 0, {}},
        {"presetId",
         6,
         {{"width", 7680},
          {"height", 4320},
          {"shadersQuality", 5},
          {"texturesQuality", 2},
          {"dof", 0},
          {"fullscreenMode", 1}}},
        {"demoPresetId",
         1,
         {{"demoWidth", 1280},
          {"demoHeight", 720},
          {"demoShadersQuality", 0},
          {"demoTexturesQuality", 0},
          {"demoDOF", 0},
          {"demoMotionBlur", 0},
          {"demoVsync", 0}}},
        {"stressPresetId", 5, {{"stressShadersQuality", 4}, {"stressTexturesQuality", 2}}},
        {"vrPresetId", 3, {{"vrShadersQuality", 2}, {"vrTexturesQuality", 1}}},
        {"demoVrPresetId", 4, {{"demoVrShadersQuality", 3}, {"demoVrTexturesQuality", 2}}},
        {"vrDeviceId", 1, {{"vrWidth", 1512}, {"vrHeight", 1680}}},
        {"demoVrDeviceId", 1, {{"demoVrWidth", 1512}, {"demoVrHeight", 1680}}},
    };
    // Copied, not referenced, so that the chosen row can be added to the expected changes.
    for (auto [property, row, follow] : cases) {
        BenchmarkParameters parameters;
        // Moved away from what the presets write, so that their effect can be seen: row 6 sets
        // fullscreenMode to 1, and the demo preset turns demoVsync off again.
        parameters.setFullscreenMode(FULLSCREEN_DISABLED);
        parameters.setDemoVsync(true);
        follow[property] = row;
        EXPECT_EQ(changesBy(parameters, property, row), follow);
    }
}

TEST(BenchmarkParameters, ChoosingTheCurrentPresetAgainAppliesNothing)
{
    BenchmarkParameters parameters;
    // If the preset were applied again, it would put its own width back and the change would show.
    parameters.setWidth(800);
    EXPECT_EQ(changesBy(parameters, "presetId", parameters.presetId()), Values());
}

// Rows are addressed by number from the forms, so inserting or removing one shifts the meaning of
// those after it.
TEST(BenchmarkParameters, TheChoiceListsHaveTheRowsThatTheFormsCountOn)
{
    const BenchmarkParameters parameters;
    const std::pair<const char *, int> sizes[] = {
        {"presets", 7},   {"shadersQualities", 6}, {"resolutions", 37},       {"screenModes", 16},
        {"vrPresets", 5}, {"vrDevices", 3},        {"vrShadersQualities", 4},
    };
    for (const auto &[list, size] : sizes)
        EXPECT_EQ(parameters.property(list).toList().size(), size) << list;

    // The forms find a preset by its id and a size by its row.
    EXPECT_EQ(BenchmarkParameters::presets[4].value<Preset>().name, "1080p Extreme");
    EXPECT_EQ(BenchmarkParameters::vr_devices[2].value<VrDevice>().name, "Oculus Rift");
    QList<int> headings;
    for (int row = 0; row < BenchmarkParameters::resolutions.size(); ++row) {
        const auto size = BenchmarkParameters::resolutions[row].value<Resolution>();
        // Headings can't be chosen, and a row without a width has no size to compare with its
        // name.
        if (!size.isSelectable) {
            headings << row;
        } else if (size.width > 0) {
            // The first three words must repeat the numbers, as in "1280 × 720". Row 3 is written
            // with the letter x.
            EXPECT_EQ(size.name.section(' ', 0, 2),
                      QStringLiteral("%1 %2 %3")
                          .arg(QString::number(size.width), row == 3 ? "x" : "×",
                               QString::number(size.height)));
        }
    }
    EXPECT_EQ(headings, (QList<int>{2, 13, 22, 32}));
    // A resolution can be chosen unless it says otherwise, so only headings need to set the flag.
    EXPECT_TRUE(Resolution().isSelectable);
}

// A wall has columns and rows with panorama 0, while a panorama has a number from 1 to 6 and no
// columns or rows. The 360 degree number is that of the same shape at 180 degrees plus 3. Unknown
// modes, here 50 and -1, fall back to a single monitor.
TEST(BenchmarkParameters, AScreenModeGivesEitherAWallOrAPanorama)
{
    const int screens = QGuiApplication::screens().size();
    const struct
    {
        int mode;
        int columns, rows, panorama;
    } cases[] = {
        {MODE_SINGLE_MONITOR, 1, 1, 0},
        {MODE_SURROUND_3X1, 3, 1, 0},
        {MODE_WALL_AUTO, screens, 1, 0},
        {MODE_WALL_2X1, 2, 1, 0},
        {MODE_WALL_1X2, 1, 2, 0},
        {MODE_WALL_2X2, 2, 2, 0},
        {MODE_WALL_3X1, 3, 1, 0},
        {MODE_WALL_3X2, 3, 2, 0},
        {MODE_WALL_4X1, 4, 1, 0},
        {MODE_WALL_5X1, 5, 1, 0},
        {MODE_CURVED_180, 0, 0, 1},
        {MODE_CURVED_360, 0, 0, 4},
        {MODE_LINEAR_180, 0, 0, 2},
        {MODE_LINEAR_360, 0, 0, 5},
        {MODE_FISHEYE_180, 0, 0, 3},
        {MODE_FISHEYE_360, 0, 0, 6},
        {50, 1, 1, 0},
        {-1, 1, 1, 0},
    };
    for (const auto &expected : cases) {
        int columns = 0, rows = 0, panorama = 0;
        BenchmarkParameters::getScreenModeLayout(Mode(expected.mode), &columns, &rows, &panorama);
        EXPECT_EQ(std::tuple(columns, rows, panorama),
                  std::tuple(expected.columns, expected.rows, expected.panorama))
            << expected.mode;
    }
}
