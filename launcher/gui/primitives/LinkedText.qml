import QtQuick 2.7
import "../js/colors.js" as Colors

/// Styled text whose links open on the desktop.
Text {
    color: Colors.black
    linkColor: hoveredLink || activeFocus ? Colors.accentDark : Colors.accent
    textFormat: Text.StyledText
    font.family: roboto.name
    font.pixelSize: 13
    onLinkActivated: Qt.openUrlExternally(link)

    HandCursor {
        cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
