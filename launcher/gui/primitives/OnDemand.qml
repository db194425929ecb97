import QtQuick 2.7

/// Makes its one child when that is first shown or asked for, and keeps it. What the first frame
/// does not show then costs it neither time nor memory.
Loader {
    default property Component content

    function get() {
        active = true
        return item
    }

    active: false
    sourceComponent: content
    onVisibleChanged: {
        if (visible)
            get()
    }
}
