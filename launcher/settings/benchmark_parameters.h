/*
 * Holds one BenchmarkSettings value and offers its fields to QML as Qt properties, beside constant
 * lists of the choices a form can show. The fields fall into five groups: performance, demo,
 * stress, vr and demoVr. Each getter reads its own group directly, whatever the current type is. A
 * change enters through a setter slot and is announced by the signal that the property names as
 * NOTIFY, which makes QML bindings read the getter again. The whole value leaves as a copy through
 * snapshot().
 */
#pragma once

#include "launcher/settings/benchmark_settings.h"

#include <QObject>
#include <QVariantList>

#include <optional>

/// The model behind the forms: BenchmarkSettings as properties that announce their changes.
///
/// A setter passes over, in silence, the stored value, a value below its limit and one outside its
/// enumeration or list.
class BenchmarkParameters : public QObject
{
    Q_OBJECT

    // clang-format off
    Q_PROPERTY(BenchmarkType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QVariantList presets MEMBER presets CONSTANT)
    Q_PROPERTY(QVariantList shadersQualities MEMBER shaders_qualities CONSTANT)
    Q_PROPERTY(QVariantList resolutions MEMBER resolutions CONSTANT)
    Q_PROPERTY(QVariantList screenModes MEMBER screen_modes CONSTANT)

    Q_PROPERTY(int presetId READ presetId WRITE setPresetId NOTIFY presetIdChanged)
    Q_PROPERTY(GraphicsApi graphicsApi READ graphicsApi WRITE setGraphicsApi NOTIFY graphicsApiChanged)
    Q_PROPERTY(FullscreenMode fullscreenMode READ fullscreenMode WRITE setFullscreenMode NOTIFY fullscreenModeChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(Mode screenMode READ screenMode WRITE setScreenMode NOTIFY screenModeChanged)
    Q_PROPERTY(ShadersQuality shadersQuality READ shadersQuality WRITE setShadersQuality NOTIFY shadersQualityChanged)
    Q_PROPERTY(TexturesQuality texturesQuality READ texturesQuality WRITE setTexturesQuality NOTIFY texturesQualityChanged)
    Q_PROPERTY(bool dof READ dof WRITE setDOF NOTIFY dofChanged)
    Q_PROPERTY(bool motionBlur READ motionBlur WRITE setMotionBlur NOTIFY motionBlurChanged)

    Q_PROPERTY(int demoPresetId READ demoPresetId WRITE setDemoPresetId NOTIFY demoPresetIdChanged)
    Q_PROPERTY(GraphicsApi demoGraphicsApi READ demoGraphicsApi WRITE setDemoGraphicsApi NOTIFY demoGraphicsApiChanged)
    Q_PROPERTY(FullscreenMode demoFullscreenMode READ demoFullscreenMode WRITE setDemoFullscreenMode NOTIFY demoFullscreenModeChanged)
    Q_PROPERTY(int demoWidth READ demoWidth WRITE setDemoWidth NOTIFY demoWidthChanged)
    Q_PROPERTY(int demoHeight READ demoHeight WRITE setDemoHeight NOTIFY demoHeightChanged)
    Q_PROPERTY(Mode demoScreenMode READ demoScreenMode WRITE setDemoScreenMode NOTIFY demoScreenModeChanged)
    Q_PROPERTY(ShadersQuality demoShadersQuality READ demoShadersQuality WRITE setDemoShadersQuality NOTIFY demoShadersQualityChanged)
    Q_PROPERTY(TexturesQuality demoTexturesQuality READ demoTexturesQuality WRITE setDemoTexturesQuality NOTIFY demoTexturesQualityChanged)
    Q_PROPERTY(bool demoVsync READ demoVsync WRITE setDemoVsync NOTIFY demoVsyncChanged)
    Q_PROPERTY(bool demoDOF READ demoDOF WRITE setDemoDOF NOTIFY demoDOFChanged)
    Q_PROPERTY(bool demoMotionBlur READ demoMotionBlur WRITE setDemoMotionBlur NOTIFY demoMotionBlurChanged)

    Q_PROPERTY(int stressPresetId READ stressPresetId WRITE setStressPresetId NOTIFY stressPresetIdChanged)
    Q_PROPERTY(int stressDuration READ stressDuration WRITE setStressDuration NOTIFY stressDurationChanged)
    Q_PROPERTY(GraphicsApi stressGraphicsApi READ stressGraphicsApi WRITE setStressGraphicsApi NOTIFY stressGraphicsApiChanged)
    Q_PROPERTY(FullscreenMode stressFullscreenMode READ stressFullscreenMode WRITE setStressFullscreenMode NOTIFY stressFullscreenModeChanged)
    Q_PROPERTY(int stressWidth READ stressWidth WRITE setStressWidth NOTIFY stressWidthChanged)
    Q_PROPERTY(int stressHeight READ stressHeight WRITE setStressHeight NOTIFY stressHeightChanged)
    Q_PROPERTY(Mode stressScreenMode READ stressScreenMode WRITE setStressScreenMode NOTIFY stressScreenModeChanged)
    Q_PROPERTY(ShadersQuality stressShadersQuality READ stressShadersQuality WRITE setStressShadersQuality NOTIFY stressShadersQualityChanged)
    Q_PROPERTY(TexturesQuality stressTexturesQuality READ stressTexturesQuality WRITE setStressTexturesQuality NOTIFY stressTexturesQualityChanged)
    Q_PROPERTY(bool stressDOF READ stressDOF WRITE setStressDOF NOTIFY stressDofChanged)
    Q_PROPERTY(bool stressMotionBlur READ stressMotionBlur WRITE setStressMotionBlur NOTIFY stressMotionBlurChanged)

    Q_PROPERTY(QVariantList vrPresets MEMBER vr_presets CONSTANT)
    Q_PROPERTY(QVariantList vrDevices MEMBER vr_devices CONSTANT)
    Q_PROPERTY(QVariantList vrShadersQualities MEMBER vr_shaders_qualities CONSTANT)

    Q_PROPERTY(int vrPresetId READ vrPresetId WRITE setVrPresetId NOTIFY vrPresetIdChanged)
    Q_PROPERTY(GraphicsApi vrGraphicsApi READ vrGraphicsApi WRITE setVrGraphicsApi NOTIFY vrGraphicsApiChanged)
    Q_PROPERTY(int vrDeviceId READ vrDeviceId WRITE setVrDeviceId NOTIFY vrDeviceIdChanged)
    Q_PROPERTY(int vrWidth READ vrWidth WRITE setVrWidth NOTIFY vrWidthChanged)
    Q_PROPERTY(int vrHeight READ vrHeight WRITE setVrHeight NOTIFY vrHeightChanged)
    Q_PROPERTY(VrShadersQuality vrShadersQuality READ vrShadersQuality WRITE setVrShadersQuality NOTIFY vrShadersQualityChanged)
    Q_PROPERTY(TexturesQuality vrTexturesQuality READ vrTexturesQuality WRITE setVrTexturesQuality NOTIFY vrTexturesQualityChanged)

    Q_PROPERTY(int demoVrPresetId READ demoVrPresetId WRITE setDemoVrPresetId NOTIFY demoVrPresetIdChanged)
    Q_PROPERTY(GraphicsApi demoVrGraphicsApi READ demoVrGraphicsApi WRITE setDemoVrGraphicsApi NOTIFY demoVrGraphicsApiChanged)
    Q_PROPERTY(int demoVrDeviceId READ demoVrDeviceId WRITE setDemoVrDeviceId NOTIFY demoVrDeviceIdChanged)
    Q_PROPERTY(int demoVrWidth READ demoVrWidth WRITE setDemoVrWidth NOTIFY demoVrWidthChanged)
    Q_PROPERTY(int demoVrHeight READ demoVrHeight WRITE setDemoVrHeight NOTIFY demoVrHeightChanged)
    Q_PROPERTY(VrShadersQuality demoVrShadersQuality READ demoVrShadersQuality WRITE setDemoVrShadersQuality NOTIFY demoVrShadersQualityChanged)
    Q_PROPERTY(TexturesQuality demoVrTexturesQuality READ demoVrTexturesQuality WRITE setDemoVrTexturesQuality NOTIFY demoVrTexturesQualityChanged)
    // clang-format on

public:
    // The performance, demo and stress groups share this list, and their presetId is a row number
    // in it. The default id 2 is "1080p Medium", whose size and qualities equal the defaults of
    // DesktopSettings, so changing the order of the rows also means changing those defaults.
    static const QVariantList presets;              ///< of Preset
    // The position must equal the enumerator: SHADERS_QUALITY_EXTREME is 3, and entry 3 is
    // "Extreme".
    static const QVariantList shaders_qualities;    ///< names, by ShadersQuality
    // These rows carry 0 for width and height; the sizes of an eye stand in vr_devices.
    static const QVariantList vr_presets;           ///< of VrPreset
    // The row order must follow VrDeviceId: VR_DEVICE_VIVE is 1, and row 1 is the 1512 by 1680
    // headset.
    static const QVariantList vr_devices;           ///< of VrDevice
    static const QVariantList vr_shaders_qualities; ///< names, by VrShadersQuality
    // The settings keep a width and a height but no row number of this list, so a form has to find
    // the row from the size.
    static const QVariantList resolutions;          ///< of Resolution
    // A row number is not a Mode here. Rows 0 to 9 happen to agree with it, but row 10 is
    // MODE_CURVED_180, which is 100, so the row's mode field has to be used.
    static const QVariantList screen_modes;         ///< of ScreenMode

    /// Writes either the two wall outputs or the engine's panorama index, and leaves the rest.
    static void getScreenModeLayout(Mode mode, int *wallColumns, int *wallRows, int *panorama);

    // A parent, if given, owns this object and deletes it with itself, as with other QObjects.
    explicit BenchmarkParameters(QObject *parent = nullptr);

    // Returned by value, and BenchmarkSettings holds only numbers, flags and enumerators, so later
    // calls to the setters cannot reach a copy already taken.
    BenchmarkSettings snapshot() const { return values; }

    // Selects the kind of run. The enumeration starts at 1, so 0 is not a type.
    BenchmarkType type() const { return values.type; }

    // The performance group. The preset id is stored beside the settings it stands for, not
    // instead of them, so a reader of the quality or size never has to look up the preset.
    int presetId() const { return values.performance.presetId; }
    // API_NONE is the starting value and also counts as valid, so users of this property must
    // handle it.
    GraphicsApi graphicsApi() const { return values.performance.graphicsApi; }
    FullscreenMode fullscreenMode() const { return values.performance.fullscreenMode; }
    int width() const { return values.performance.width; }
    int height() const { return values.performance.height; }
    Mode screenMode() const { return values.performance.screenMode; }
    ShadersQuality shadersQuality() const { return values.performance.shadersQuality; }
    TexturesQuality texturesQuality() const { return values.performance.texturesQuality; }
    bool dof() const { return values.performance.dof; }
    bool motionBlur() const { return values.performance.motionBlur; }

    // The demo group has the same structure as the performance group but separate storage, so a
    // change in one form leaves the other alone.
    int demoPresetId() const { return values.demo.presetId; }
    GraphicsApi demoGraphicsApi() const { return values.demo.graphicsApi; }
    FullscreenMode demoFullscreenMode() const { return values.demo.fullscreenMode; }
    int demoWidth() const { return values.demo.width; }
    int demoHeight() const { return values.demo.height; }
    Mode demoScreenMode() const { return values.demo.screenMode; }
    ShadersQuality demoShadersQuality() const { return values.demo.shadersQuality; }
    TexturesQuality demoTexturesQuality() const { return values.demo.texturesQuality; }
    // Stored next to the demo group, not in it, because DesktopSettings is shared with groups that
    // have no such switch.
    bool demoVsync() const { return values.demoVsync; }
    bool demoDOF() const { return values.demo.dof; }
    bool demoMotionBlur() const { return values.demo.motionBlur; }

    // The stress group is initialised by position as {4, SHADERS_QUALITY_EXTREME}. This relies on
    // presetId and shadersQuality being the first two fields of DesktopSettings; the remaining
    // fields keep their defaults, such as 1920 by 1080.
    int stressPresetId() const { return values.stress.presetId; }
    // In minutes, starting at 30; like demoVsync, it lies outside the DesktopSettings group.
    int stressDuration() const { return values.stressDuration; }
    GraphicsApi stressGraphicsApi() const { return values.stress.graphicsApi; }
    FullscreenMode stressFullscreenMode() const { return values.stress.fullscreenMode; }
    int stressWidth() const { return values.stress.width; }
    int stressHeight() const { return values.stress.height; }
    Mode stressScreenMode() const { return values.stress.screenMode; }
    ShadersQuality stressShadersQuality() const { return values.stress.shadersQuality; }
    TexturesQuality stressTexturesQuality() const { return values.stress.texturesQuality; }
    bool stressDOF() const { return values.stress.dof; }
    bool stressMotionBlur() const { return values.stress.motionBlur; }

    // The vr group. Its default id 1 is "VR Minimum" in vr_presets, a different list from the one
    // presetId refers to.
    int vrPresetId() const { return values.vr.presetId; }
    GraphicsApi vrGraphicsApi() const { return values.vr.graphicsApi; }
    // A row of vr_devices, held as a plain int rather than as VrDeviceId.
    int vrDeviceId() const { return values.vr.deviceId; }
    // The width of one eye, not of both together; it starts at MIN_EYE_WIDTH, 1332.
    int vrWidth() const { return values.vr.width; }
    int vrHeight() const { return values.vr.height; }
    VrShadersQuality vrShadersQuality() const { return values.vr.shadersQuality; }
    TexturesQuality vrTexturesQuality() const { return values.vr.texturesQuality; }

    // The demoVr group repeats the vr group with storage of its own.
    int demoVrPresetId() const { return values.demoVr.presetId; }
    GraphicsApi demoVrGraphicsApi() const { return values.demoVr.graphicsApi; }
    int demoVrDeviceId() const { return values.demoVr.deviceId; }
    int demoVrWidth() const { return values.demoVr.width; }
    int demoVrHeight() const { return values.demoVr.height; }
    VrShadersQuality demoVrShadersQuality() const { return values.demoVr.shadersQuality; }
    TexturesQuality demoVrTexturesQuality() const { return values.demoVr.texturesQuality; }

public slots:
    // isValid(BenchmarkType) accepts 1 to 5, from TYPE_PERFORMANCE to TYPE_VR_INTERACTIVE.
    void setType(BenchmarkType value);

    // The list has seven rows, so ids run from 0 to 6, and 0 is CUSTOM_PRESET.
    void setPresetId(int id);
    void setGraphicsApi(GraphicsApi value);
    void setFullscreenMode(FullscreenMode value);
    void setWidth(int value);
    void setHeight(int value);
    // Mode has a gap: isValid accepts 0 to 9 and 100 to 105, so 10 is refused although it is a row
    // of screen_modes. Pass the mode of the row, not its number.
    void setScreenMode(Mode value);
    void setShadersQuality(ShadersQuality value);
    void setTexturesQuality(TexturesQuality value);
    void setDOF(bool value);
    void setMotionBlur(bool value);

    void setDemoPresetId(int id);
    void setDemoGraphicsApi(GraphicsApi value);
    void setDemoFullscreenMode(FullscreenMode value);
    void setDemoWidth(int value);
    void setDemoHeight(int value);
    void setDemoScreenMode(Mode value);
    void setDemoShadersQuality(ShadersQuality value);
    void setDemoTexturesQuality(TexturesQuality value);
    void setDemoVsync(bool value);
    void setDemoDOF(bool value);
    void setDemoMotionBlur(bool value);

    void setStressPresetId(int id);
    void setStressDuration(int value);
    void setStressGraphicsApi(GraphicsApi value);
    void setStressFullscreenMode(FullscreenMode value);
    void setStressWidth(int value);
    void setStressHeight(int value);
    void setStressScreenMode(Mode value);
    void setStressShadersQuality(ShadersQuality value);
    void setStressTexturesQuality(TexturesQuality value);
    void setStressDOF(bool value);
    void setStressMotionBlur(bool value);

    // An id from 0 to 4 in vr_presets, where 0 is again the custom row.
    void setVrPresetId(int id);
    void setVrGraphicsApi(GraphicsApi value);
    // An id from 0 to 2, the rows of vr_devices.
    void setVrDeviceId(int value);
    void setVrWidth(int value);
    void setVrHeight(int value);
    void setVrShadersQuality(VrShadersQuality value);
    void setVrTexturesQuality(TexturesQuality value);

    void setDemoVrPresetId(int id);
    void setDemoVrGraphicsApi(GraphicsApi value);
    void setDemoVrDeviceId(int value);
    void setDemoVrWidth(int value);
    void setDemoVrHeight(int value);
    void setDemoVrShadersQuality(VrShadersQuality value);
    void setDemoVrTexturesQuality(TexturesQuality value);

signals:
    // No property names this as its NOTIFY signal, so bindings do not react to it. It carries no
    // figure either; a receiver has to connect to it and work the estimate out from the current
    // properties.
    void updateVramIndicator(); ///< The estimate of video memory may have changed.
    void typeChanged(BenchmarkType type);

    void presetIdChanged(int id);
    void graphicsApiChanged(GraphicsApi api);
    void fullscreenModeChanged(FullscreenMode mode);
    // Carries no value, unlike stressWidthChanged(int), so a receiver reads width() itself.
    void widthChanged();
    void heightChanged();
    // Not the NOTIFY signal of a property: bindings to width and height follow widthChanged and
    // heightChanged. The stress and VR groups have no counterpart.
    void resolutionChanged(); ///< A preset has set the size.
    void screenModeChanged(Mode mode);
    void shadersQualityChanged(ShadersQuality quality);
    void texturesQualityChanged(TexturesQuality quality);
    void dofChanged(bool state);
    void motionBlurChanged(bool state);

    void demoPresetIdChanged(int id);
    void demoGraphicsApiChanged(GraphicsApi api);
    void demoFullscreenModeChanged(FullscreenMode mode);
    void demoWidthChanged();
    void demoHeightChanged();
    void demoResolutionChanged(); ///< A preset has set the size.
    void demoScreenModeChanged(Mode mode);
    void demoShadersQualityChanged(ShadersQuality quality);
    void demoTexturesQualityChanged(TexturesQuality quality);
    void demoVsyncChanged(bool state);
    void demoDOFChanged(bool state);
    void demoMotionBlurChanged(bool state);

    void stressPresetIdChanged(int id);
    void stressDurationChanged(int duration);
    void stressGraphicsApiChanged(GraphicsApi api);
    void stressFullscreenModeChanged(FullscreenMode mode);
    void stressWidthChanged(int width);
    void stressHeightChanged(int height);
    void stressScreenModeChanged(Mode mode);
    void stressShadersQualityChanged(ShadersQuality quality);
    void stressTexturesQualityChanged(TexturesQuality quality);
    // Spelled with "Dof" although the property is stressDOF and the demo group has demoDOFChanged;
    // connections must use this exact name.
    void stressDofChanged(bool state);
    void stressMotionBlurChanged(bool state);

    void vrPresetIdChanged(int id);
    void vrGraphicsApiChanged(GraphicsApi api);
    void vrDeviceIdChanged(int id);
    void vrWidthChanged(int width);
    void vrHeightChanged(int height);
    void vrShadersQualityChanged(VrShadersQuality quality);
    void vrTexturesQualityChanged(TexturesQuality quality);

    void demoVrPresetIdChanged(int id);
    void demoVrGraphicsApiChanged(GraphicsApi api);
    void demoVrDeviceIdChanged(int id);
    void demoVrWidthChanged(int width);
    void demoVrHeightChanged(int height);
    void demoVrShadersQualityChanged(VrShadersQuality quality);
    void demoVrTexturesQualityChanged(TexturesQuality quality);

private:
    // Value is deduced from both the field and the new value, so the two must have exactly the
    // same type; an int does not compile against an enumeration field. Signal is a separate
    // parameter because the signals differ in their arguments: widthChanged() has none,
    // presetIdChanged(int) has one.
    template<typename Value, typename Signal>
    bool store(Value &field, Value value, Signal changed);
    // Returns nothing, so unlike with store() a caller cannot learn the outcome from it.
    template<typename Value, typename Signal>
    void storeForVram(Value &field, Value value, Signal changed);
    // Row appears only in the return type and cannot be deduced, so a caller has to name it, and
    // it must match the list: Preset for presets, VrPreset for vr_presets. A QVariant asked for
    // another type yields a default-constructed row instead of an error. The optional leaves room
    // for the case without a row to apply.
    template<typename Row, typename Signal>
    std::optional<Row> storePreset(int &field, int id, const QVariantList &list, Signal changed);

    // The only state of an instance. The getters read it without a lock, so use the object from
    // one thread.
    BenchmarkSettings values;
};
