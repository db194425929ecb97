import QtQuick 2.7
import "../../components"
import "../../primitives"
import "../../js/colors.js" as Colors
import "../../js/figures.js" as Figures

/// A bar from "Not Ready" to "Ready", with a marker over the score's place on it.
Item {
    id: readiness

    property real score: 0

    function showScore(value) {
        score = value
        vrReadyNumericIndicator.x = width * score / Figures.maximumReadiness
                - vrReadyNumericIndicator.width / 2
    }

    implicitHeight: vrReadyColorIndicator.y + vrReadyColorIndicator.height + 20

    Rectangle {
        id: vrReadyNumericIndicator
        objectName: "vrReadyNumericIndicator"
        width: 111
        height: 52
        color: "transparent"
        border.width: 4
        border.color: Colors.accent

        Behavior on x {
            NumberAnimation { duration: 800; easing.type: Easing.InQuad }
        }

        Heading {
            id: vrReadyNumericIndicatorValue
            anchors.centerIn: parent
            text: Math.round(readiness.score)
            font.pixelSize: 36
        }
        Triangle {
            anchors.top: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 18
            height: 10
            color: Colors.accent
        }
    }

    HorizontalGradient {
        id: vrReadyColorIndicator
        y: vrReadyNumericIndicator.height + 13
        width: parent.width
        height: 12
        gradient: Gradient {
            GradientStop { position: 0.333; color: Colors.accent }
            GradientStop { position: 0.666; color: Colors.vrCapable }
            GradientStop { position: 1.0; color: Colors.vrReady }
        }
    }

    Repeater {
        model: [{ text: qsTr("Not Ready"), x: 24, color: Colors.accent },
                { text: qsTr("Capable"), x: 248, color: Colors.vrCapable },
                { text: qsTr("Ready"), x: 482, color: Colors.vrReady }]

        CustomLabel {
            x: modelData.x
            y: vrReadyColorIndicator.y + vrReadyColorIndicator.height + 3
            text: modelData.text
            textFormat: Text.PlainText
            color: modelData.color
            font.pixelSize: 14
        }
    }
}
