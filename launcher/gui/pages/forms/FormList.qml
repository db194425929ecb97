import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../components"

CustomComboBox {
    Layout.alignment: Qt.AlignTop
    Layout.topMargin: -2
}
