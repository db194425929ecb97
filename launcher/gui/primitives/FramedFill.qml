import QtQuick 2.7

/// The face of a button: a thin frame, a gap, and a fill.
Rectangle {
    property alias fillColor: fill.color
    property alias fillOpacity: fill.opacity

    color: "transparent"
    border.width: 1

    Rectangle {
        id: fill
        anchors.fill: parent
        anchors.margins: 2
    }
}
