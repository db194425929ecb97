import QtQuick 2.7
import "../../primitives"
import "../../js/figures.js" as Figures
import "../../js/run_settings.js" as RunSettings

Item {
    function fill(result) {
        var run = result.benchmark_parameters
        var preset = launcher.benchmarkParameters.vrPresets[run.vr_preset_id]
        if (preset)
            header.preset = preset.name
        readiness.showScore(Figures.readiness(result))
        vrReadyResultFps.text = Figures.fps(result)
        vrReadyResultFrameTime.text = Figures.frameTime(result)
        vrReadyResultTemperatures.text = Figures.temperatures(result)
        vrReadyResultUtilization.text = Figures.utilization(result)
        vrReadySettings.fill(RunSettings.vrReadyRows(run, launcher))
    }

    implicitHeight: vrReadySettings.y + vrReadySettings.height - 16

    ResultHeader {
        id: header
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        title: qsTr("VR Ready?")
        preset: qsTr("Future preset")
    }

    ReadinessScale {
        id: readiness
        y: header.y + header.height + 15
        width: parent.width
    }

    KeyValueList {
        id: vrReadySettings
        objectName: "vrReadyResultSettings"
        y: readiness.y + readiness.height + 51
        title: qsTr("Settings")
        listWidth: 242
        listHeight: 130
        // Wider than 112, which "Per-eye Resolution:" overflows in Roboto Bold.
        keyWidth: 118
    }

    Column {
        objectName: "statistics"
        x: 312
        y: vrReadySettings.y
        spacing: 4

        SectionHeading {
            bottomPadding: 5
            text: qsTr("Statistics")
        }
        FigureLabel { id: vrReadyResultFps }
        FigureLabel { id: vrReadyResultFrameTime }
        FigureLabel { id: vrReadyResultTemperatures }
        FigureLabel { id: vrReadyResultUtilization }
    }
}
