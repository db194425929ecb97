import QtQuick 2.7
import QtQuick.Controls 2.0
import "../js/colors.js" as Colors

Label {
    color: Colors.black
    opacity: enabled ? 1.0 : Colors.disabledOpacity
    textFormat: Text.StyledText
    font.family: roboto.name
    font.pixelSize: 13
}
