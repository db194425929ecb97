import QtQuick 2.7

/// A triangle that fills the item and points down.
Canvas {
    property color color

    onColorChanged: requestPaint()
    onPaint: {
        var context = getContext("2d")
        context.reset()
        context.moveTo(0, 0)
        context.lineTo(width, 0)
        context.lineTo(width / 2, height)
        context.closePath()
        context.fillStyle = color
        context.fill()
    }
}
