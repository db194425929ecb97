import QtQuick 2.7

/// What the performance benchmark and the game have in common.
SettingsForm {
    id: form

    /// The names of the model's properties: presetId, and those of DisplayGroup and QualityGroup.
    property var settings
    property alias switches: quality.data
    property alias apiLabelFollowsList: display.apiLabelFollowsList
    readonly property alias custom: preset.custom

    /// Puts the resolution list on the row of the model's size, if it has one.
    function updateResolutionCombobox() {
        var parameters = launcher.benchmarkParameters
        var row = parameters.resolutions.findIndex(size => size.width === parameters[settings.width]
                                                   && size.height === parameters[settings.height])
        if (row >= 0)
            display.resolution.currentIndex = row
    }

    firstField: preset.list
    valid: display.valid
    Component.onCompleted: updateResolutionCombobox()

    PresetGroup {
        id: preset
        setting: form.settings.presetId
        presets: launcher.benchmarkParameters.presets
    }
    DisplayGroup {
        id: display
        settings: form.settings
        editable: form.custom
    }
    QualityGroup {
        id: quality
        settings: form.settings
        shadersQualities: launcher.benchmarkParameters.shadersQualities
        enabled: form.custom
    }
}
