import QtQuick 2.7

PresetForm {
    id: form

    settings: ({
        presetId: "demoPresetId",
        graphicsApi: "demoGraphicsApi",
        fullscreenMode: "demoFullscreenMode",
        width: "demoWidth",
        height: "demoHeight",
        shadersQuality: "demoShadersQuality",
        texturesQuality: "demoTexturesQuality"
    })
    apiLabelFollowsList: false
    switches: [
        SettingSwitch { text: qsTr("Vsync"); setting: "demoVsync" },
        SettingSwitch { text: qsTr("Depth of Field"); setting: "demoDOF" },
        SettingSwitch { text: qsTr("Motion Blur"); setting: "demoMotionBlur" }
    ]

    Connections {
        target: launcher.benchmarkParameters

        function onDemoResolutionChanged() {
            form.updateResolutionCombobox()
        }
    }
}
