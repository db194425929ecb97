import QtQuick 2.7
import QtQuick.Controls 2.0
import "../primitives"
import "../js/colors.js" as Colors

/// A text link that opens its address with web-analytics tags.
Button {
    id: control

    property string url: ""
    property string utmSource: "launcher"
    property string utmMedium: ""
    property string utmTerm: ""
    property string utmContent: launcher.sessionId
    property string utmCampaign: "glimmerstrand_" + launcher.benchmarkVersion + "."
                                 + launcher.buildNumber
    property color textColor: Colors.accent
    property color textColorFocused: Colors.accentDark

    function taggedUrl() {
        var tags = ["utm_source=" + utmSource, "utm_medium=" + utmMedium, "utm_term=" + utmTerm,
                    "utm_content=" + utmContent, "utm_campaign=" + utmCampaign]
        return url + (url.includes("?") ? "&" : "?") + tags.join("&")
    }

    implicitWidth: label.implicitWidth
    padding: 0
    spacing: 0
    hoverEnabled: true
    font.family: robotoCondensedBold.name
    font.bold: true
    font.pixelSize: 18

    contentItem: Text {
        id: label
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.hovered || control.visualFocus ? control.textColorFocused : control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: label.color
        }
    }

    HandCursor {
        acceptedButtons: Qt.LeftButton
        onClicked: Qt.openUrlExternally(control.taggedUrl())
    }
}
