import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Window 2.2
import "../primitives"
import "../js/colors.js" as Colors

/// The model is an array of strings or of objects. An object whose `isSelectable` is false heads a
/// group of rows.
ComboBox {
    id: control

    property color bgColor: "transparent"
    property color borderColor: Colors.grey
    property color textColor: Colors.black
    property color colorFocused: Colors.black
    property color popupBgColor: Colors.white
    property color highlightColor: Colors.black
    property color highlightedTextColor: Colors.white
    property color popupBgHover: Colors.grey

    readonly property color lineColor: pressed || visualFocus ? colorFocused : borderColor

    function rowText(row) {
        if (row === undefined)
            return ""
        return row[textRole] === undefined ? row : row[textRole]
    }

    function isHeader(row) {
        return row !== undefined && row.isSelectable === false
    }

    /// ComboBox's own arrow keys would stop on a header, and choose it.
    function stepOverHeaders(step) {
        var row = popup.visible ? highlightedIndex : currentIndex
        do {
            row += step
            step > 0 ? incrementCurrentIndex() : decrementCurrentIndex()
        } while (isHeader(model[row]))
    }

    implicitWidth: 164
    implicitHeight: 20
    leftPadding: 7
    rightPadding: 10
    font.family: roboto.name
    font.weight: Font.Normal
    font.pixelSize: 13
    opacity: enabled ? 1.0 : Colors.disabledOpacity
    displayText: model ? rowText(model[currentIndex]) : ""

    Keys.onUpPressed: stepOverHeaders(-1)
    Keys.onDownPressed: stepOverHeaders(1)

    delegate: ItemDelegate {
        id: row
        width: control.width
        height: control.height
        padding: 0
        topPadding: 2.5
        leftPadding: control.leftPadding
        hoverEnabled: true
        enabled: !control.isHeader(modelData)
        highlighted: control.highlightedIndex === index
        text: control.rowText(modelData)

        contentItem: Text {
            text: row.text
            font: control.font
            color: row.highlighted ? control.highlightedTextColor : control.textColor
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: {
                if (row.enabled && row.highlighted)
                    return control.highlightColor
                return row.hovered || !row.enabled ? control.popupBgHover : control.popupBgColor
            }
        }
    }

    indicator: Triangle {
        x: control.width - width / 2 - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 8
        height: 6
        color: control.lineColor
    }

    contentItem: Text {
        rightPadding: control.indicator.width + control.spacing
        text: control.displayText
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: control.bgColor
        border.color: control.lineColor
    }

    popup: Popup {
        /// A list that would reach past the window's edge ends before it, and scrolls.
        property real room: 0

        y: control.height - 1
        width: control.width
        height: Math.min(list.contentHeight, room)
        padding: 0
        onAboutToShow: {
            var below = control.Window.height - control.mapToItem(null, 0, control.height).y
            room = below - below % control.height
        }

        contentItem: ListView {
            id: list
            clip: true
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds

            ScrollIndicator.vertical: ScrollIndicator {
                contentItem: Rectangle {
                    implicitWidth: 3
                    visible: list.contentHeight > list.height
                    color: Colors.accent
                }
            }
        }
        background: Rectangle {
            color: control.popupBgColor
        }
    }
}
