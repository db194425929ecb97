import QtQuick 2.7
import QtQuick.Controls 2.0
import "../primitives"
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

        Item {
            width: control.visualPosition * track.width
            height: track.height
            clip: true

            // It spans the track, so that a colour belongs to a place and not to the fill's end.
            HorizontalGradient {
                width: track.width
                height: track.height
                gradient: Gradient {
                    GradientStop { position: 0.5; color: control.indicatorColor }
                    GradientStop {
                        position: 1
                        color: control.value < 1 ? control.indicatorWarningColor
                                                 : control.indicatorColor
                    }
                }
            }
        }
    }
}
