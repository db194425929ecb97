import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../components"

/// The VRAM indicator and the Run button.
RowLayout {
    readonly property alias runButton: runButton

    signal runRequested()

    /// Both in MB; `available` is 0 when no GPU reports its memory.
    function showVram(required, available) {
        var share = available > 0 ? required / available : 0
        vramLabel.text = required + " / " + (available > 0 ? available : qsTr("N/A")) + " MB"
        vramLabel.color = share > 0 && share < 1 ? vramBar.indicatorColor
                                                 : vramBar.indicatorWarningColor
        vramBar.value = share
    }

    width: 468
    spacing: 0

    Row {
        Layout.fillWidth: true
        Layout.minimumWidth: implicitWidth
        spacing: 5

        CustomLabel {
            text: qsTr("VRAM")
        }
        CustomProgressBar {
            id: vramBar
            objectName: "vramBar"
            anchors.verticalCenter: parent.verticalCenter
        }
        CustomLabel {
            id: vramLabel
            objectName: "vramLabel"
        }
    }

    CustomButton {
        id: runButton
        objectName: "runButton"
        implicitWidth: 150
        text: qsTr("Run")
        enabled: false
        onClicked: runRequested()
    }
}
