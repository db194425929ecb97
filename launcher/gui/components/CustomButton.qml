import QtQuick 2.7
import QtQuick.Controls 2.0
import "../primitives"
import "../js/colors.js" as Colors

Button {
    id: control

    property color textColor: Colors.white
    property color bgColor: Colors.black
    property real bgOpacity: 1.0
    property color borderColor: Colors.grey
    property color bgColorFocused: Colors.accent
    property real bgOpacityFocused: 1.0
    property color borderColorFocused: Colors.accent
    property color bgColorPressed: Colors.accentDark
    property real bgOpacityPressed: 1.0
    property color borderColorPressed: Colors.accentDark

    function byState(plain, focused, pressed) {
        return down ? pressed : hovered || visualFocus ? focused : plain
    }

    implicitWidth: 156
    implicitHeight: 52
    hoverEnabled: true
    font.family: robotoCondensedBold.name
    font.bold: true
    font.pixelSize: 26
    font.capitalization: Font.AllUppercase

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.textColor
        opacity: enabled ? 1.0 : 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: FramedFill {
        opacity: enabled ? 1.0 : Colors.disabledOpacity
        border.color: control.byState(borderColor, borderColorFocused, borderColorPressed)
        fillColor: control.byState(bgColor, bgColorFocused, bgColorPressed)
        fillOpacity: control.byState(bgOpacity, bgOpacityFocused, bgOpacityPressed)
    }
}
