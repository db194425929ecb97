import QtQuick 2.7
import "../js/colors.js" as Colors

/// A note stuck over a form that cannot be used.
Image {
    id: sticker

    property string text: ""
    property color textColor: Colors.black
    property int topPadding: 32
    property int leftPadding: 42
    property bool lockIcon: true

    width: 216
    height: 256
    source: "../images/note_sticker.png"
    fillMode: Image.PreserveAspectFit

    Image {
        x: -width / 2 + 14
        y: -height / 2 + 2
        width: 82
        height: 80
        visible: sticker.lockIcon
        source: "../images/lock.png"
        fillMode: Image.PreserveAspectFit
    }

    Text {
        x: sticker.leftPadding
        y: sticker.topPadding
        width: 140
        text: "    " + sticker.text
        color: sticker.textColor
        font.family: roboto.name
        font.weight: Font.Normal
        font.pixelSize: 16
        lineHeight: 1.25
        wrapMode: Text.WordWrap
        maximumLineCount: 8
        elide: Text.ElideRight
    }
}
