import QtQuick 2.7
import "../../primitives"
import "../../js/colors.js" as Colors

/// A header over lines of the credits.
Column {
    default property alias lines: column.data
    property alias title: header.text

    spacing: 12

    Heading {
        id: header
        width: 500
        horizontalAlignment: Text.AlignHCenter
        color: Colors.black
        font.pixelSize: 16
    }
    Column {
        id: column
        spacing: 8
    }
}
