import QtQuick 2.7
import "../js/colors.js" as Colors

/// Text in the display face. As it stands, the title of a page.
Text {
    color: Colors.accent
    textFormat: Text.PlainText
    font.family: robotoCondensedBold.name
    font.bold: true
    font.pixelSize: 28
    font.capitalization: Font.AllUppercase
}
