import QtQuick 2.7
import "../primitives"

/// Three stacked paper sheets and the tags that stick out of them. The checked tab control is on
/// the top sheet; which sheet holds another only decides what is drawn over it.
Item {
    id: sheets

    /// Null while the settings or the credits are open.
    property TabControl checkedControl: benchmarkTabControl
    property bool tabControlsVisible: true
    /// Where Right and Tab lead from each tab control.
    property Item next
    /// Where Down leads from the last tab control.
    property Item below
    /// Where the top sheet's paper begins; left of it is its shadow.
    readonly property real paperEdge: 500
    readonly property alias benchmarkTabControl: benchmarkTabControl
    readonly property alias interactiveTabControl: interactiveTabControl
    readonly property alias vrTabControl: vrTabControl
    readonly property alias resultsButton: resultsButton

    signal tabClicked(Item control)
    signal resultsClicked()

    /// Brings a control to the top sheet; the one that was there takes its place.
    function check(control) {
        if (checkedControl)
            checkedControl.parent = control.parent
        control.parent = topPaperSheet
        checkedControl = control
    }

    function uncheck() {
        if (checkedControl)
            checkedControl.parent = middlePaperSheet
        checkedControl = null
    }

    Image {
        id: lowPaperSheet
        objectName: "lowPaperSheet"
        x: 461
        width: 45
        height: 640
        source: "../images/paper_level1.png"
    }
    Image {
        id: middlePaperSheet
        objectName: "middlePaperSheet"
        x: 468
        width: 39
        height: 640
        source: "../images/paper_level2.png"
    }
    Image {
        id: topPaperSheet
        objectName: "topPaperSheet"
        x: 484
        width: 540
        height: 640
        source: "../images/paper_level3.png"
        asynchronous: true
    }

    TabControl {
        id: benchmarkTabControl
        objectName: "benchmarkTabControl"
        parent: topPaperSheet
        stack: sheets
        place: Qt.point(306, 167)
        height: 62
        leftPadding: 56
        topPadding: 9.5
        text: qsTr("Benchmark")
        artwork: "tag_bench"
        KeyNavigation.down: interactiveTabControl
    }
    TabControl {
        id: interactiveTabControl
        objectName: "interactiveTabControl"
        parent: middlePaperSheet
        stack: sheets
        place: Qt.point(308, 242)
        height: 58
        leftPadding: 81
        topPadding: 12.5
        text: qsTr("Game")
        artwork: "tag_demo"
        KeyNavigation.down: vrTabControl
    }
    TabControl {
        id: vrTabControl
        objectName: "vrTabControl"
        parent: lowPaperSheet
        stack: sheets
        place: Qt.point(308, 318)
        height: 66
        leftPadding: 29
        topPadding: 14.5
        text: qsTr("Virtual reality")
        artwork: "tag_vr"
        KeyNavigation.down: sheets.below
    }

    Tag {
        id: resultsButton
        objectName: "resultsButton"
        parent: lowPaperSheet
        place: Qt.point(385, 480)
        hiddenFrom: sheets.paperEdge
        hoverShift: 20
        leftPadding: 30
        topPadding: 9.5
        visible: false
        text: qsTr("Results")
        image: "../images/tag_bench_normal.png"
        onClicked: sheets.resultsClicked()
    }
}
