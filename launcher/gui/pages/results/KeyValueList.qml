import QtQuick 2.7
import "../../components"
import "../../primitives"

/// A titled list of rows, each a key and a value in plain text.
Column {
    id: list

    property alias title: heading.text
    property alias listWidth: area.width
    property alias listHeight: area.height
    property real keyWidth

    function fill(rows) {
        rowsModel.clear()
        rows.forEach(row => rowsModel.append(row))
        area.scrollToTop()
    }

    spacing: 9

    SectionHeading {
        id: heading
    }

    ScrollArea {
        id: area
        contentHeight: column.height

        Column {
            id: column
            objectName: "rows"
            spacing: 4

            Repeater {
                model: ListModel { id: rowsModel }

                Row {
                    spacing: 10

                    CustomLabel {
                        width: list.keyWidth
                        text: qsTr(key) + ":"
                        textFormat: Text.PlainText
                        font.bold: true
                    }
                    CustomLabel {
                        width: area.width - x
                        text: qsTr(value)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        enabled: value !== "disabled"
                    }
                }
            }
        }
    }
}
