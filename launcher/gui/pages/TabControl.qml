import QtQuick 2.7
import "../primitives"

/// The tag that opens one of the benchmark tabs.
Tag {
    id: control

    /// The Sheets that it belongs to.
    property Item stack
    /// The base name of its two images.
    property string artwork

    image: artwork && "../images/" + artwork + (checked ? ".png" : "_normal.png")
    hiddenFrom: stack.paperEdge
    visible: stack.tabControlsVisible
    checked: stack.checkedControl === control
    focus: checked
    // Being checked makes a button checkable, and a second click would then uncheck it.
    onCheckableChanged: checkable = false
    onClicked: stack.tabClicked(control)

    KeyNavigation.right: stack.next
    KeyNavigation.tab: stack.next
}
