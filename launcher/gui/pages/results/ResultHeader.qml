import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../primitives"
import "../../js/colors.js" as Colors

RowLayout {
    property alias title: title.text
    property string preset

    spacing: 8

    Heading {
        id: title
    }
    Heading {
        objectName: "preset"
        text: "(" + preset + ")"
        color: Colors.black
        font.pixelSize: 20
    }
}
