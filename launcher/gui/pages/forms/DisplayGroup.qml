import QtQuick 2.7
import QtQuick.Layouts 1.1
import QtQuick.Window 2.2
import "../../js/choices.js" as Choices

/// Graphics API, full-screen mode and resolution.
FormGroup {
    id: group

    /// The names of the model's properties: graphicsApi, fullscreenMode, width and height.
    property var settings
    /// False while a preset decides the mode and the resolution.
    property bool editable: true
    property bool apiLabelFollowsList: true
    readonly property alias resolution: resolution
    readonly property alias valid: customResolution.valid

    function storeSize(size) {
        launcher.benchmarkParameters[settings.width] = size.width
        launcher.benchmarkParameters[settings.height] = size.height
    }

    /// Screen counts in scaled units, the engine in pixels.
    function screenSize() {
        return Qt.size(Math.round(Screen.width * Screen.devicePixelRatio),
                       Math.round(Screen.height * Screen.devicePixelRatio))
    }

    FormLabel {
        text: qsTr("Graphics API")
        enabled: graphicsApi.enabled || !group.apiLabelFollowsList
    }
    GraphicsApiList {
        id: graphicsApi
        setting: group.settings.graphicsApi
    }

    FormLabel {
        text: qsTr("Fullscreen")
        enabled: group.editable
    }
    SettingList {
        setting: group.settings.fullscreenMode
        enabled: group.editable
        model: Choices.fullscreenModes
    }

    FormLabel {
        text: qsTr("Resolution")
        enabled: group.editable
    }
    FormList {
        id: resolution
        objectName: "resolution"
        enabled: group.editable
        model: launcher.benchmarkParameters.resolutions
        textRole: "name"
        // "Custom" carries a size of 0, which the model refuses, so the size stays.
        onActivated: group.storeSize(index === Choices.systemResolution ? group.screenSize()
                                                                        : model[index])
    }

    SizeFields {
        id: customResolution
        Layout.row: 3
        Layout.column: 1
        active: resolution.currentIndex === Choices.customResolution
        widthSetting: group.settings.width
        heightSetting: group.settings.height
    }
}
