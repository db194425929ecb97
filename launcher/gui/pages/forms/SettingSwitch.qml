import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../components"

/// A labelled switch for a property of the settings model; it takes a whole row of its group.
RowLayout {
    property string setting
    property alias text: label.text

    Layout.columnSpan: 2
    Layout.topMargin: 1

    QualityLabel {
        id: label
    }
    CustomSwitch {
        objectName: setting
        Layout.alignment: Qt.AlignTop
        checked: launcher.benchmarkParameters[setting]
        onClicked: launcher.benchmarkParameters[setting] = checked
    }
}
