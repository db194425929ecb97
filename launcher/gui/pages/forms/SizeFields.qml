import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../components"

/// A custom width and height.
RowLayout {
    id: pair

    property alias widthSetting: widthField.setting
    property alias heightSetting: heightField.setting
    property alias minimumWidth: widthField.minimum
    property alias minimumHeight: heightField.minimum
    /// Whether the form asks for a custom size.
    property bool active
    readonly property bool valid: widthField.state === "" && heightField.state === ""

    visible: active
    spacing: 6
    Layout.alignment: Qt.AlignTop
    Layout.topMargin: -2

    // An unacceptable size that can no longer be seen must not keep Run disabled.
    onActiveChanged: {
        widthField.revert()
        heightField.revert()
    }

    NumberField {
        id: widthField
        minimum: 512
        placeholderText: qsTr("width")
        state: acceptableInput ? "" : "invalid"
    }
    CustomLabel {
        Layout.preferredWidth: 10
        Layout.preferredHeight: 16
        horizontalAlignment: Text.AlignHCenter
        text: "x"
    }
    NumberField {
        id: heightField
        minimum: 512
        placeholderText: qsTr("height")
        state: acceptableInput ? "" : "invalid"
    }
}
