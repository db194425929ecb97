import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../primitives"

/// Stands for a SettingsForm that is made when it is first shown.
OnDemand {
    readonly property bool runnable: item !== null && item.runnable
    readonly property Item firstField: item && item.firstField

    Layout.alignment: Qt.AlignTop
}
