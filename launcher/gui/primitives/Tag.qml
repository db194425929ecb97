import QtQuick 2.7
import QtQuick.Controls 2.0
import "../js/colors.js" as Colors

/// A paper tag that sticks out to the left of a sheet, and slides out further when pointed at.
Button {
    id: control

    property url image
    /// The place in the coordinates of the sheet's parent, kept on whichever sheet holds the tag.
    property point place
    /// Where it goes under a sheet, in the same coordinates. The pointer finds nothing beyond that.
    property real hiddenFrom
    property real length: 228
    property real hoverShift: 34
    property real shift: 0

    x: place.x - parent.x - shift
    y: place.y - parent.y
    // The right end stays put, or the tag would slide out from under the pointer and back for ever.
    width: (checked ? length : hiddenFrom - place.x) + shift
    height: 62
    padding: 0
    hoverEnabled: true

    background: Item {
        Image {
            width: control.length
            height: control.height
            source: control.image
            fillMode: Image.PreserveAspectFit
        }
    }
    contentItem: Heading {
        text: control.text
        color: control.checked ? Colors.white : Colors.black
        font.pixelSize: 20
    }

    states: State {
        name: "hovered"
        when: control.visible && !control.checked && (control.hovered || control.activeFocus)
        PropertyChanges { target: control; shift: control.hoverShift }
    }
    transitions: [
        Transition {
            to: "hovered"
            NumberAnimation { property: "shift"; duration: 200; easing.type: Easing.OutQuad }
        },
        Transition {
            from: "hovered"
            NumberAnimation { property: "shift"; duration: 200; easing.type: Easing.InQuad }
        }
    ]
}
