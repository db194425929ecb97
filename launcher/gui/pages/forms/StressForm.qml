import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../js/choices.js" as Choices

SettingsForm {
    firstField: stressDuration
    valid: display.valid

    FormGroup {
        columns: 3

        FormLabel {
            text: qsTr("Duration")
        }
        NumberField {
            id: stressDuration
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: -3
            setting: "stressDuration"
            minimum: 1
        }
        FormLabel {
            text: qsTr("minutes")
        }
    }

    DisplayGroup {
        id: display
        settings: ({
            graphicsApi: "stressGraphicsApi",
            fullscreenMode: "stressFullscreenMode",
            width: "stressWidth",
            height: "stressHeight"
        })
    }

    FormGroup {
        QualityLabel {
            text: qsTr("Textures Quality")
        }
        QualityList {
            setting: "stressTexturesQuality"
            model: Choices.texturesQualities
        }
    }
}
