import QtQuick 2.7
import QtQuick.Controls 2.0
import "../primitives"
import "../js/colors.js" as Colors

Button {
    id: control

    property color textColor: Colors.black
    property color textColorFocused: Colors.white
    property color bgColorFocused: Colors.accent
    property color borderColorFocused: Colors.accent
    property color textColorPressed: Colors.white
    property color bgColorPressed: Colors.accentDark
    property color borderColorPressed: Colors.accentDark

    implicitWidth: 24
    implicitHeight: 24
    padding: 0
    hoverEnabled: true
    opacity: enabled ? 1.0 : Colors.disabledOpacity
    font.family: roboto.name
    font.pixelSize: 14

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.down ? control.textColorPressed
                            : control.hovered ? control.textColorFocused : control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: FramedFill {
        visible: control.down || control.hovered
        border.color: control.down ? control.borderColorPressed : control.borderColorFocused
        fillColor: control.down ? control.bgColorPressed : control.bgColorFocused
    }
}
