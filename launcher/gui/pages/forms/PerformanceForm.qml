import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../components"
import "../../js/colors.js" as Colors

PresetForm {
    id: form

    settings: ({
        presetId: "presetId",
        graphicsApi: "graphicsApi",
        fullscreenMode: "fullscreenMode",
        width: "width",
        height: "height",
        shadersQuality: "shadersQuality",
        texturesQuality: "texturesQuality"
    })
    switches: [
        SettingSwitch { text: qsTr("Depth of Field"); setting: "dof" },
        SettingSwitch { text: qsTr("Motion Blur"); setting: "motionBlur" }
    ]

    CustomLabel {
        objectName: "note"
        Layout.preferredWidth: 256
        Layout.alignment: Qt.AlignHCenter
        visible: form.custom
        text: qsTr("NOTE: Submitting to leaderboards is not possible with modified preset")
        color: Colors.accent
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Connections {
        target: launcher.benchmarkParameters

        function onResolutionChanged() {
            form.updateResolutionCombobox()
        }
    }
}
