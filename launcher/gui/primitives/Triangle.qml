import QtQuick 2.7

/// A triangle that fills the item and points down: the lower half of a square on its corner. A
/// Canvas would bring a whole painting engine into memory for it.
Item {
    id: triangle

    property alias color: square.color

    clip: true

    Rectangle {
        id: square
        x: triangle.width / 2
        y: -triangle.height
        width: triangle.width / Math.SQRT2
        height: width
        antialiasing: true
        transform: [
            Rotation { angle: 45 },
            Scale { yScale: 2 * triangle.height / triangle.width }
        ]
    }
}
