import QtQuick 2.7

/// A gradient from left to right. Unlike LinearGradient, it needs no shader or texture of its own.
Item {
    property alias gradient: turned.gradient

    Rectangle {
        id: turned
        y: parent.height
        width: parent.height
        height: parent.width
        rotation: -90
        transformOrigin: Item.TopLeft
    }
}
