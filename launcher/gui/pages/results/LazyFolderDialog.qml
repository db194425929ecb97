import QtQuick 2.7

/// Asks for a folder. The dialog and its modules are slow to load, so that waits for the first use.
Loader {
    id: loader

    property string title
    property url startFolder

    signal chosen(url folder)

    function open() {
        if (!item)
            setSource("FolderDialog.qml", { title: title, folder: startFolder })
        item.open()
    }

    Connections {
        target: loader.item

        // The dialog's `folder` is the one being listed, even when one inside it was picked.
        function onAccepted() {
            loader.chosen(loader.item.fileUrl)
        }
    }
}
