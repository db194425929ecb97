#include "launcher/settings/benchmark_parameters.h"

#include "tests/support/qt_printers.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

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
    EXPECT_TRUE(parameters.setProperty(property, value)) << property;
    const Values after = valuesOf(parameters);

    Values changes;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::inserter(changes, changes.end()));
    return changes;
}

} // namespace

TEST(BenchmarkParameters, EachPlainSettingChangesAloneAndAnnouncesItOnce)
{
    ASSERT_EQ(settingProperties().size(), 47);
    for (const QMetaProperty &property : settingProperties()) {
        const QString name = property.name();
        if (name.endsWith("Id"))
            continue;
        SCOPED_TRACE(property.name());

        BenchmarkParameters parameters;
        QSignalSpy changed(&parameters, property.notifySignal());
        QSignalSpy vram(&parameters, &BenchmarkParameters::updateVramIndicator);
        const int old = property.read(&parameters).toInt();
        const int value = property.type() == QVariant::Bool ? !old : old + 1;

        EXPECT_EQ(changesBy(parameters, property.name(), value),
                  (Values{{property.name(), value}}));
        parameters.setProperty(property.name(), value);

        EXPECT_EQ(changed.size(), 1);
        EXPECT_EQ(vram.size(), int(name.contains(
                                   QRegularExpression("type|idth|eight|(^s|S)creenMode|Quality"))));
    }
}

TEST(BenchmarkParameters, RefusesValuesOutsideTheirRange)
{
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

    EXPECT_EQ(changesBy(parameters, "width", 512), (Values{{"width", 512}}));
}

TEST(BenchmarkParameters, APresetOrHeadsetFillsItsOwnGroup)
{
    const struct
    {
        const char *property;
        int row;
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
    for (auto [property, row, follow] : cases) {
        BenchmarkParameters parameters;
        parameters.setFullscreenMode(FULLSCREEN_DISABLED);
        parameters.setDemoVsync(true);
        follow[property] = row;
        EXPECT_EQ(changesBy(parameters, property, row), follow);
    }
}

TEST(BenchmarkParameters, ChoosingTheCurrentPresetAgainAppliesNothing)
{
    BenchmarkParameters parameters;
    parameters.setWidth(800);
    EXPECT_EQ(changesBy(parameters, "presetId", parameters.presetId()), Values());
}
