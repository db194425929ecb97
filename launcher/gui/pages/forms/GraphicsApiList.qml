import QtQuick 2.7
import "../../js/choices.js" as Choices

/// The model counts the APIs from 1. Linux has only OpenGL.
FormList {
    property string setting
    readonly property bool hasChoice: Qt.platform.os !== "linux"

    objectName: setting
    enabled: hasChoice
    model: Choices.graphicsApis
    currentIndex: (hasChoice ? launcher.benchmarkParameters[setting] : Choices.apiOpenGl) - 1
    onActivated: launcher.benchmarkParameters[setting] = index + 1
}
