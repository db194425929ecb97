import QtQuick 2.7

CustomButton {
    id: control

    /// Relative to this file.
    property string image: ""
    property int iconWidth: 23
    property int iconHeight: 23

    implicitWidth: 59
    implicitHeight: 33

    indicator: Image {
        anchors.centerIn: parent
        width: control.iconWidth
        height: control.iconHeight
        source: control.image
        fillMode: Image.PreserveAspectFit
    }
}
