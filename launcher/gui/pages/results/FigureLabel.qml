import QtQuick 2.7
import "../../components"

/// A line of measured figures; it takes no room when there are none.
CustomLabel {
    visible: text !== ""
}
