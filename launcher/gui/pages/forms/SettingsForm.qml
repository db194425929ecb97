import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../js/colors.js" as Colors

/// The frame around the groups of one run type's settings.
Rectangle {
    default property alias groups: column.data
    property Item firstField
    /// Whether every input is acceptable.
    property bool valid: true
    readonly property bool runnable: enabled && valid

    implicitWidth: column.implicitWidth + 46
    implicitHeight: column.implicitHeight + 46
    Layout.alignment: Qt.AlignTop
    color: "transparent"
    border.color: Colors.formFrame

    ColumnLayout {
        id: column
        x: 25
        y: 26
        spacing: 34
    }
}
