import QtQuick 2.7
import QtQuick.Controls 2.0

Button {
    id: control

    // The three images are relative to this file. Button keeps the name `icon` for itself.
    property string iconNormal: ""
    property string iconFocused: ""
    property string iconPressed: ""
    property int iconWidth: 20
    property int iconHeight: 26

    implicitWidth: 20
    implicitHeight: 26
    hoverEnabled: true

    contentItem: null
    background: Image {
        width: control.iconWidth
        height: control.iconHeight
        fillMode: Image.PreserveAspectFit
        source: {
            if (control.down)
                return control.iconPressed
            var focused = control.checked || control.hovered || control.visualFocus
            return focused ? control.iconFocused : control.iconNormal
        }
    }
}
