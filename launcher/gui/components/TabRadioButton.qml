import QtQuick 2.7
import QtQuick.Controls 2.0
import "../primitives"
import "../js/colors.js" as Colors

RadioButton {
    id: control

    property color bgColor: "transparent"
    property color checkedColor: Colors.accent
    property color notcheckedColor: Colors.radioRing
    property color textColor: Colors.black

    spacing: 10
    opacity: enabled ? 1.0 : Colors.disabledOpacity

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 8
        color: control.bgColor
        border.color: control.checked || control.visualFocus ? control.checkedColor
                                                             : control.notcheckedColor

        Rectangle {
            x: 3
            y: 3
            width: 10
            height: 10
            radius: 5
            color: control.checkedColor
            visible: control.checked
        }
    }

    contentItem: Heading {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        color: control.textColor
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
