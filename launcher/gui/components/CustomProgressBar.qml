import QtQuick 2.7
import QtQuick.Controls 2.0
import QtGraphicalEffects 1.0
import "../js/colors.js" as Colors

ProgressBar {
    id: control

    property color borderColor: Colors.grey
    property color indicatorColor: Colors.black
    property color indicatorWarningColor: Colors.accent
    property int borderWidth: 1

    implicitWidth: 160
    implicitHeight: 12
    padding: borderWidth + 1
    opacity: enabled ? 1.0 : Colors.disabledOpacity

    background: Rectangle {
        color: "transparent"
        border.width: control.borderWidth
        border.color: control.borderColor
    }

    contentItem: Item {
        id: track

        // The gradient spans the track, so a colour belongs to a place on it.
        LinearGradient {
            width: control.visualPosition * track.width
            height: track.height
            visible: width > 0
            start: Qt.point(0, 0)
            end: Qt.point(track.width, 0)
            gradient: Gradient {
                GradientStop { position: 0.5; color: control.indicatorColor }
                GradientStop {
                    position: 1
                    color: control.value < 1 ? control.indicatorWarningColor : control.indicatorColor
                }
            }
        }
    }
}
