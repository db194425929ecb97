import QtQuick 2.7

CustomButton {
    implicitWidth: 136
    implicitHeight: 33
    font.pixelSize: 16
}
