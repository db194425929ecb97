import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../components"

/// Screenshot, Save and Publish.
GridLayout {
    id: actions

    /// Whether the result may be saved and published.
    property bool exportable

    columns: 2
    columnSpacing: 6
    rowSpacing: 12

    IconButton {
        id: resultScreenshotButton
        objectName: "resultScreenshotButton"
        image: "../images/icon_screenshot.png"
        iconWidth: 24
        iconHeight: 18
        onClicked: resultScreenshotDialog.open()

        LazyFolderDialog {
            id: resultScreenshotDialog
            title: qsTr("Results screenshots path")
            startFolder: launcher.benchmarkScreenshotsDir
            onChosen: launcher.makeScreenshot(folder, appWindow.x, appWindow.y,
                                              appWindow.width, appWindow.height)
        }
    }

    CustomButtonSmall {
        id: resultSaveButton
        objectName: "resultSaveButton"
        implicitWidth: 99
        visible: actions.exportable
        text: qsTr("Save")
        onClicked: saveResultDialog.open()

        LazyFolderDialog {
            id: saveResultDialog
            title: qsTr("Save result as")
            startFolder: launcher.benchmarkResultsDir
            onChosen: launcher.saveResultToFiles(folder)
        }
    }

    CustomButtonSmall {
        id: publishResultButton
        objectName: "publishResultButton"
        Layout.columnSpan: 2
        implicitWidth: 164
        visible: actions.exportable
        text: qsTr("Publish")
        onClicked: launcher.publishResult()
    }
}
