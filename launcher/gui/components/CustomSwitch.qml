import QtQuick 2.7
import QtQuick.Controls 2.0
import "../js/colors.js" as Colors

Switch {
    id: control

    property color bgColor: "transparent"
    property color borderColor: Colors.grey
    property color textColor: Colors.grey
    property color bgColorChecked: Colors.black
    property color borderColorChecked: Colors.black
    property color textColorChecked: Colors.white
    property color togglerColor: Colors.white

    implicitWidth: leftPadding + indicator.width + rightPadding
    padding: 0
    spacing: 0

    contentItem: null
    indicator: Rectangle {
        id: track
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: 48
        implicitHeight: 16
        radius: 8
        color: control.checked ? control.bgColorChecked : control.bgColor
        border.color: control.checked ? control.borderColorChecked : control.borderColor
        opacity: enabled ? 1.0 : Colors.disabledOpacity

        Rectangle {
            id: knob
            x: control.checked ? track.width - width : 0
            width: 16
            height: 16
            radius: 8
            color: control.togglerColor
            border.color: control.borderColor
            opacity: control.visualFocus ? 0.8 : 1.0
        }

        Text {
            x: (track.width + (control.checked ? -knob.width : knob.width) - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            text: control.checked ? qsTr("ON") : qsTr("OFF")
            color: control.checked ? control.textColorChecked : control.textColor
            font.family: roboto.name
            font.weight: Font.Normal
            font.pixelSize: 9
        }
    }
}
