import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../js/choices.js" as Choices

FormGroup {
    property alias setting: list.setting
    property alias presets: list.model
    readonly property alias list: list
    readonly property bool custom: launcher.benchmarkParameters[setting] === Choices.customPreset

    FormLabel {
        text: qsTr("Preset")
    }
    SettingList {
        id: list
        Layout.topMargin: -3
        textRole: "name"
    }
}
