import QtQuick 2.7
import QtQuick.Layouts 1.1
import "components"
import "pages/credits"
import "primitives"

Item {
    id: tab

    width: 505
    height: 640

    Heading {
        y: 26
        width: 500
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Credits")
    }

    ScrollArea {
        id: credits
        objectName: "credits"
        y: 82
        width: 505
        height: 540
        focus: true
        contentHeight: teamContainer.height

        ColumnLayout {
            id: teamContainer
            width: 500
            spacing: 32

            Repeater {
                model: TeamModel { id: teamModel }

                CreditsBlock {
                    title: qsTr(team)

                    Repeater {
                        model: members

                        Row {
                            spacing: 20

                            CustomLabel {
                                width: 230
                                horizontalAlignment: Text.AlignRight
                                text: qsTr(position)
                            }
                            CustomLabel {
                                text: name
                                font.bold: true
                                font.capitalization: Font.AllUppercase
                            }
                        }
                    }
                }
            }

            CreditsLine {
                Layout.topMargin: -24
                Layout.preferredWidth: 500
                text: qsTr("and everyone who runs the benchmark and reports what went wrong")
            }

            Column {
                spacing: 12

                CreditsBlock {
                    title: qsTr("Powered by")

                    Repeater {
                        model: [qsTr("The VELMORA engine, which renders the scenes"),
                                qsTr("The OpenSSL library, by the OpenSSL Project"),
                                qsTr("The Qt library, by The Qt Company and its contributors")]

                        CreditsLine {
                            text: modelData
                            font.pixelSize: 12
                        }
                    }
                }
                CreditsLine {
                    text: qsTr("Made by VELMORA")
                    font.bold: true
                    font.pixelSize: 14
                }
            }
        }
    }
}
