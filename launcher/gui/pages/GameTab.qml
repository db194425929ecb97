import QtQuick 2.7
import "forms"
import "../js/choices.js" as Choices

FormOnDemand {
    readonly property int runType: Choices.typeInteractive

    GameForm {
        id: interactiveSettings
        objectName: "interactiveSettings"
    }
}
