import QtQuick.Dialogs 1.2

FileDialog {
    // Its own size is in millimetres, which leaves a scaled screen no room for the list.
    width: 600
    height: 400
    selectFolder: true
    selectExisting: true
}
