import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../components"
import "../../primitives"
import "../../js/choices.js" as Choices
import "../../js/colors.js" as Colors
import "../../js/figures.js" as Figures
import "../../js/links.js" as Links
import "../../js/run_settings.js" as RunSettings

/// The result of a performance benchmark or of a stress test.
Item {
    id: view

    property bool stress: false
    /// Whether the leaderboards take such a result: only that of an unmodified preset.
    property bool comparable: false

    function fillPerformance(result) {
        var run = result.benchmark_parameters
        var preset = launcher.benchmarkParameters.presets[run.preset_id]
        stress = false
        comparable = run.preset_id !== Choices.customPreset
        if (preset)
            header.preset = preset.name
        benchmarkResultScore.text = result.score
        fillFigures(result, Figures.fps(result))
        resultSettings.fill(RunSettings.performanceRows(run, launcher))
    }

    function fillStress(result) {
        stress = true
        comparable = false
        header.preset = qsTr("stress")
        benchmarkResultStress.text = result.stress_passed ? qsTr("PASSED") : qsTr("FAILED")
        benchmarkResultDuration.text = Figures.runTime(result)
        fillFigures(result, result.stress_passed ? Figures.fps(result) : "")
        resultSettings.fill(RunSettings.stressRows(result.benchmark_parameters, launcher))
    }

    function fillFigures(result, fps) {
        benchmarkResultFps.text = fps
        benchmarkResultTemperatures.text = Figures.temperatures(result)
        benchmarkResultUtilization.text = Figures.utilization(result)
    }

    implicitHeight: scoreBox.y + scoreBox.height

    ResultHeader {
        id: header
        y: 20
        anchors.horizontalCenter: parent.horizontalCenter
        title: qsTr("Results")
    }

    KeyValueList {
        id: resultSettings
        objectName: "resultSettings"
        y: scoreBox.y
        title: qsTr("Settings")
        listWidth: 222
        listHeight: 190
        keyWidth: 82
    }

    Rectangle {
        id: scoreBox
        x: 248
        y: header.y + header.height + 24
        width: 298
        height: 220
        color: "transparent"
        border.width: 4
        border.color: Colors.accent

        ColumnLayout {
            y: 30
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0

            Heading {
                id: benchmarkResultScore
                objectName: "benchmarkResultScore"
                Layout.alignment: Qt.AlignHCenter
                visible: !view.stress
                font.pixelSize: 60
            }
            Heading {
                id: benchmarkResultStress
                objectName: "benchmarkResultStress"
                Layout.alignment: Qt.AlignHCenter
                visible: view.stress
                font.pixelSize: 58
            }
            SectionHeading {
                id: benchmarkResultDuration
                objectName: "benchmarkResultDuration"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: -6
                visible: view.stress
                font.pixelSize: 24
            }
            Link {
                objectName: "compareLink"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: -6
                visible: !view.stress
                text: qsTr("Compare results online")
                url: Links.address(launcher, "leaderbord_url")
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 28
                spacing: 4

                FigureLabel {
                    id: benchmarkResultFps
                    Layout.alignment: Qt.AlignHCenter
                }
                FigureLabel {
                    id: benchmarkResultTemperatures
                    Layout.alignment: Qt.AlignHCenter
                }
                FigureLabel {
                    id: benchmarkResultUtilization
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
