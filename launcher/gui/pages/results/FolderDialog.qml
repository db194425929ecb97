import QtQuick.Dialogs 1.2

FileDialog {
    selectFolder: true
    selectExisting: true
}
