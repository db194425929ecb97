import QtQuick 2.7
import "../components"

/// The window's four popups, centred on this item.
Item {
    id: popups

    readonly property alias vramLimitPopup: vramLimitPopup
    readonly property alias dpiScalingPopup: dpiScalingPopup

    signal runAnyway()

    function showError(title, text) {
        show(errorPopup, title, text)
        errorPopup.copyText()
    }

    function showMessage(title, text, copy = true) {
        show(messagePopup, title, text)
        if (copy)
            messagePopup.copyText()
    }

    /// Nothing is queued: what is said replaces what was being said.
    function show(popup, title, text) {
        vramLimitPopup.close()
        messagePopup.close()
        errorPopup.close()
        popup.titleText = title
        popup.contentText = text
        popup.open()
    }

    CustomPopup {
        id: vramLimitPopup
        objectName: "vramLimitPopup"
        type: "warning"
        titleText: qsTr("VRAM limit is reached")
        contentText: qsTr("It seems that selected settings are too high for your video card. The "
                          + "benchmark can crash or you may notice very low performance and visual "
                          + "artifacts. We highly recommend to lower the settings or select other "
                          + "preset.")
        okButtonText: qsTr("Run anyway")
        onButtonClicked: {
            close()
            popups.runAnyway()
        }
    }

    CustomPopup {
        id: dpiScalingPopup
        objectName: "dpiScalingPopup"
        titleText: qsTr("DPI Scaling")
        contentText: qsTr("You need restart launcher to apply settings")
        okButtonText: qsTr("Restart Now")
        cancelButtonText: "Restart Later"
        onButtonClicked: {
            launcher.restart()
            close()
        }
    }

    CustomPopup {
        id: messagePopup
        objectName: "messagePopup"
        okButtonText: qsTr("Ok")
        cancelButton: false
        onButtonClicked: close()
    }

    CustomPopup {
        id: errorPopup
        objectName: "errorPopup"
        type: "error"
        okButtonText: qsTr("Ok")
        cancelButton: false
        onButtonClicked: close()
    }
}
