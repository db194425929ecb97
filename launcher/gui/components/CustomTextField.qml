import QtQuick 2.7
import QtQuick.Controls 2.0
import "../js/colors.js" as Colors

TextField {
    id: control

    property color bgColor: "transparent"
    property color borderColor: Colors.grey
    property color textColor: Colors.black
    property color focusedColor: Colors.black
    property color invalidColor: Colors.accent

    implicitWidth: 130
    implicitHeight: 20
    padding: 0
    leftPadding: 7
    verticalAlignment: TextInput.AlignVCenter
    font.family: roboto.name
    font.weight: Font.Normal
    font.pixelSize: 13
    color: textColor
    opacity: enabled ? 1.0 : Colors.disabledOpacity
    selectByMouse: true

    background: Rectangle {
        id: frame
        color: control.bgColor
        border.color: control.activeFocus ? control.focusedColor : control.borderColor
    }

    states: State {
        name: "invalid"
        PropertyChanges { target: control; color: control.invalidColor }
        PropertyChanges { target: frame; border.color: control.invalidColor }
    }
}
