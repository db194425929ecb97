import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../components"
import "../primitives"
import "../js/links.js" as Links

ColumnLayout {
    id: tab

    signal dpiScalingChanged()
    signal creditsRequested()

    Heading {
        Layout.topMargin: 26
        Layout.leftMargin: 207
        text: qsTr("Settings")
    }

    GridLayout {
        Layout.topMargin: 45
        Layout.leftMargin: 192
        columns: 2
        rowSpacing: 10

        CustomLabel {
            Layout.preferredWidth: 142
            text: qsTr("Sound &amp; Music")
        }
        CustomSwitch {
            id: settingsSound
            objectName: "settingsSound"
            Layout.topMargin: 1
            checked: launcher.settings.get("sounds") | 0
            onClicked: launcher.settings.set("sounds", checked ? 1 : 0)
        }

        CustomLabel {
            text: qsTr("Tooltips")
        }
        CustomSwitch {
            id: settingsTooltips
            objectName: "settingsTooltips"
            checked: launcher.settings.get("tooltips") | 0
            onClicked: launcher.settings.set("tooltips", checked ? 1 : 0)
        }

        CustomLabel {
            text: qsTr("DPI Scaling")
        }
        CustomSwitch {
            id: settingsDpiScaling
            objectName: "settingsDpiScaling"
            checked: launcher.settings.isDPIScalingEnabled()
            onClicked: {
                launcher.settings.setDpiScalingEnabled(checked)
                tab.dpiScalingChanged()
            }
        }

        CustomLabel {
            text: qsTr("Benchmark screenshots")
        }
        IconButton {
            objectName: "screenshotsFolderButton"
            image: "../images/icon_open.png"
            iconWidth: 23
            iconHeight: 17
            onClicked: launcher.showInExplorer(launcher.benchmarkScreenshotsDir)
        }
    }

    Column {
        Layout.topMargin: 92
        Layout.leftMargin: 136
        spacing: 10

        SectionHeading {
            text: qsTr("About")
        }
        CustomLabel {
            // Wider than 260, which would break the line before the build number.
            width: 280
            text: qsTr("GLIMMERSTRAND Benchmark v%1 (build %2)")
                      .arg(launcher.benchmarkVersion).arg(launcher.buildNumber)
            lineHeight: 1.25
            wrapMode: Text.WordWrap
        }
        Row {
            spacing: 6

            CustomButtonSmall {
                objectName: "eulaButton"
                width: 134
                text: qsTr("View EULA")
                onClicked: launcher.openExternalFile(launcher.settings.get("eula_pdf_path"))
            }
            CustomButtonSmall {
                objectName: "creditsButton"
                width: 120
                text: qsTr("Credits")
                onClicked: tab.creditsRequested()
            }
        }
    }

    Item {
        Layout.leftMargin: 126
        implicitHeight: 153

        LinkedText {
            readonly property string site: Links.taggedAddress(launcher, "company_site_url")

            objectName: "makerLine"
            anchors.bottom: parent.bottom
            text: qsTr("Glimmerstrand Benchmark is made by %1.").arg(Links.anchor(site, "VELMORA"))
        }
    }
}
