import QtQuick 2.7
import "components"

/// Minimise and close, for a window without the system's frame.
Item {
    property variant appWindow

    Row {
        spacing: 6

        WindowButton {
            text: "\u2014"
            onClicked: appWindow.showMinimized()
        }
        WindowButton {
            text: Qt.platform.os === "windows" ? "\u2A09" : "\u2A2F"
            onClicked: appWindow.close()
        }
    }
}
