import QtQuick 2.7
import QtQuick.Controls 2.0
import "../js/colors.js" as Colors

/// Clips its content, and lets it be dragged or scrolled with Up and Down while it does not fit.
FocusScope {
    id: area

    default property alias content: flickable.flickableData
    property alias contentHeight: flickable.contentHeight
    readonly property bool overflows: contentHeight > height

    function scrollToTop() {
        flickable.contentY = 0
    }

    activeFocusOnTab: overflows || activeFocus
    Keys.onUpPressed: scrollBar.decrease()
    Keys.onDownPressed: scrollBar.increase()

    Flickable {
        id: flickable
        anchors.fill: parent
        clip: true
        interactive: area.overflows
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            id: scrollBar
            parent: area
            x: area.width
            height: area.height
            visible: area.overflows
            contentItem: Rectangle {
                implicitWidth: 4
                radius: 2
                color: scrollBar.pressed ? Colors.accent : Colors.grey
            }
        }
    }
}
