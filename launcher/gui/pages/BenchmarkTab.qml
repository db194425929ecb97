import QtQuick 2.7
import QtQuick.Layouts 1.1
import "forms"
import "../js/choices.js" as Choices

/// The three measured run types, and the form of the chosen one.
RowLayout {
    id: tab

    /// Where the keyboard goes back to.
    property Item tabControl
    property TypeRadio chosen: typePerformance
    readonly property int runType: chosen.runType
    readonly property bool runnable: chosen.form.runnable
    readonly property alias firstField: typePerformance

    spacing: 12

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 16
        spacing: 20

        TypeRadio {
            id: typePerformance
            objectName: "typePerformance"
            page: tab
            text: qsTr("Performance")
            runType: Choices.typePerformance
            form: performanceSettings
            checked: true
            KeyNavigation.down: typeVrReady
        }
        TypeRadio {
            id: typeVrReady
            objectName: "typeVrReady"
            page: tab
            text: qsTr("Vr ready?")
            runType: Choices.typeVrReady
            form: vrReadySettings
            KeyNavigation.down: typeStress
        }
        TypeRadio {
            id: typeStress
            objectName: "typeStress"
            page: tab
            text: qsTr("Stress")
            runType: Choices.typeStress
            form: stressSettings
            KeyNavigation.down: typePerformance
        }
    }

    PerformanceForm {
        id: performanceSettings
        objectName: "performanceSettings"
        visible: typePerformance.checked
    }
    FormOnDemand {
        id: vrReadySettings
        objectName: "vrReadySettings"
        visible: typeVrReady.checked

        VrForm { prefix: "vr" }
    }
    FormOnDemand {
        id: stressSettings
        objectName: "stressSettings"
        visible: typeStress.checked

        StressForm {}
    }
}
