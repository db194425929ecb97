import QtQuick 2.7
import "results"
import "../primitives"

/// The sheet that slides in over the tabs with the latest result.
Item {
    id: page

    /// Whether the launcher still holds the shown result, and so can save or publish it.
    property bool current
    /// "benchmark" or "vr".
    property string view: "benchmark"
    readonly property alias benchmarkResult: benchmarkResult
    readonly property alias vrReadyResult: vrReadyResult
    readonly property alias systemInfo: systemInfo

    signal backRequested()

    x: 1080
    width: 724
    height: 640
    visible: false
    state: "closed"

    Tag {
        id: resultsBackButton
        objectName: "resultsBackButton"
        place: Qt.point(page.x - 56, page.height - 98 - height)
        hiddenFrom: page.x + 34
        length: 180
        height: 54
        image: "../images/back.png"
        onClicked: page.backRequested()
    }

    Image {
        anchors.right: parent.right
        width: 715
        height: 640
        source: "../images/results_bg.png"
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    Item {
        x: 107
        width: 544
        height: parent.height

        BenchmarkResult {
            id: benchmarkResult
            objectName: "benchmarkResult"
            width: parent.width
            visible: page.view === "benchmark"
        }
        VrReadyResult {
            id: vrReadyResult
            objectName: "vrReadyResult"
            width: parent.width
            visible: page.view !== "benchmark"
        }

        KeyValueList {
            id: systemInfo
            objectName: "systemInfo"
            y: (vrReadyResult.visible ? vrReadyResult : benchmarkResult).height + 29
            title: qsTr("Configuration")
            listWidth: 536
            listHeight: 120
            // Wider than 35: "CPU 1:" takes 40 px in Roboto Bold, and "GPU 10:" would reach
            // its value.
            keyWidth: 42
        }

        LogoLink {
            objectName: "resultsLogo"
            x: 2
            y: actions.y + actions.height - height
            width: 179
            height: 39
            artwork: "logo_velmora_results"
            addressKey: "company_site_url"
        }
        ResultActions {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: -2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 36
            exportable: page.current && benchmarkResult.visible && benchmarkResult.comparable
        }
    }

    states: [
        State {
            name: "opened"
            PropertyChanges { target: page; x: 300; visible: true }
        },
        State {
            name: "closed"
            PropertyChanges { target: page; x: 1080; visible: false }
        }
    ]
    transitions: [
        Transition {
            to: "opened"
            NumberAnimation { property: "x"; duration: 300; easing.type: Easing.OutQuad }
        },
        Transition {
            from: "opened"
            SequentialAnimation {
                NumberAnimation { property: "x"; duration: 300; easing.type: Easing.InQuad }
                PropertyAction { property: "visible" }
            }
        }
    ]
}
