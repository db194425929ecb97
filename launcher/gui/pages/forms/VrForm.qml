import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../components"
import "../../js/choices.js" as Choices

/// The settings of a run for a headset.
SettingsForm {
    id: form

    /// What the names of this run type's properties begin with in the settings model.
    property string prefix

    firstField: preset.list
    valid: customResolution.valid

    PresetGroup {
        id: preset
        setting: form.prefix + "PresetId"
        presets: launcher.benchmarkParameters.vrPresets
    }

    FormGroup {
        FormLabel {
            text: qsTr("Graphics API")
            enabled: graphicsApi.enabled
        }
        GraphicsApiList {
            id: graphicsApi
            setting: form.prefix + "GraphicsApi"
        }

        FormLabel {
            text: qsTr("VR Headset")
        }
        SettingList {
            id: device
            setting: form.prefix + "DeviceId"
            model: launcher.benchmarkParameters.vrDevices
            textRole: "name"
        }

        FormLabel {
            text: qsTr("Eye Resolution")
        }
        CustomTextField {
            readonly property var headset: device.model[device.currentIndex]

            objectName: "eyeResolution"
            implicitWidth: 164
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: -2
            visible: !customResolution.active
            readOnly: true
            text: headset.width + " x " + headset.height
        }
        SizeFields {
            id: customResolution
            active: device.currentIndex === Choices.customHeadset
            widthSetting: form.prefix + "Width"
            heightSetting: form.prefix + "Height"
            minimumWidth: 1332
            minimumHeight: 1586
        }
    }

    QualityGroup {
        settings: ({
            shadersQuality: form.prefix + "ShadersQuality",
            texturesQuality: form.prefix + "TexturesQuality"
        })
        shadersQualities: launcher.benchmarkParameters.vrShadersQualities
        enabled: preset.custom
    }
}
