import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../components"

CustomLabel {
    Layout.alignment: Qt.AlignTop
    Layout.minimumWidth: 86
}
