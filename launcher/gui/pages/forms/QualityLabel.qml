import QtQuick 2.7
import QtQuick.Layouts 1.1

FormLabel {
    Layout.minimumWidth: 104
}
