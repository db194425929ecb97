import QtQuick 2.7
import "forms"
import "../components"
import "../js/choices.js" as Choices

FormOnDemand {
    readonly property int runType: Choices.typeVrInteractive

    Item {
        readonly property alias runnable: vrInteractiveSettings.runnable
        readonly property Item firstField: vrInteractiveSettings.enabled
                                           ? vrInteractiveSettings.firstField : vrLocker

        VrForm {
            id: vrInteractiveSettings
            objectName: "vrInteractiveSettings"
            prefix: "demoVr"
            enabled: Qt.platform.os === "windows"
        }

        Locker {
            id: vrLocker
            objectName: "vrLocker"
            anchors.centerIn: vrInteractiveSettings
            visible: !vrInteractiveSettings.enabled
            text: qsTr("VR headsets support under Linux is currently unavailable")
        }
    }
}
