import QtQuick 2.7

/// Shows a pointing hand over its parent and leaves the clicks to it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.NoButton
    cursorShape: Qt.PointingHandCursor
}
