import QtQuick 2.7
import QtQuick.Layouts 1.1

/// Rows of a label and a control.
GridLayout {
    columns: 2
    rowSpacing: 8
    Layout.fillWidth: false
}
