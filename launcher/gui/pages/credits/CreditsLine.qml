import QtQuick 2.7
import "../../components"

CustomLabel {
    width: 500
    horizontalAlignment: Text.AlignHCenter
}
