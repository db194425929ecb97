import QtQuick 2.7
import "../../js/choices.js" as Choices

/// Shader and texture quality; a form may add further rows.
FormGroup {
    id: group

    /// The names of the model's properties: shadersQuality and texturesQuality.
    property var settings
    property alias shadersQualities: shadersQuality.model

    QualityLabel {
        text: qsTr("Shaders Quality")
    }
    QualityList {
        id: shadersQuality
        setting: group.settings.shadersQuality
    }

    QualityLabel {
        text: qsTr("Textures Quality")
    }
    QualityList {
        setting: group.settings.texturesQuality
        model: Choices.texturesQualities
    }
}
