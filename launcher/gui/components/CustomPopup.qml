import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.1
import "../primitives"
import "../js/colors.js" as Colors

Popup {
    id: popup

    /// "notice", "warning" or "error".
    property string type: "notice"
    property string titleText: ""
    /// Styled text.
    property string contentText: ""
    property string okButtonText: ""
    property string cancelButtonText: "Cancel"
    property color contentTextColor: Colors.black
    property color noticeTitleColor: Colors.black
    property color errorTitleColor: Colors.accentDark
    property color warningTitleColor: Colors.accentDark
    property bool cancelButton: true

    /// The confirming button was clicked. Closing is left to the handler.
    signal buttonClicked()

    function copyText() {
        clipboard.setText("[" + titleText + "] " + contentText)
    }

    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: 480
    height: 340
    padding: 34
    topPadding: 45
    modal: true
    dim: true
    focus: true

    enter: Transition { NumberAnimation { property: "opacity"; from: 0.0; to: 1.0 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1.0; to: 0.0 } }

    background: Image {
        source: "../images/modal_bg.png"
        fillMode: Image.PreserveAspectFit
    }

    contentItem: Item {
        focus: true
        Keys.onPressed: {
            if (event.matches(StandardKey.Copy))
                popup.copyText()
        }

        Heading {
            id: title
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            text: popup.titleText
            color: {
                if (popup.type === "warning")
                    return popup.warningTitleColor
                return popup.type === "error" ? popup.errorTitleColor : popup.noticeTitleColor
            }
        }

        Rectangle {
            id: rule
            y: title.height + 3
            width: parent.width
            height: 2
            color: title.color
        }

        LinkedText {
            objectName: "body"
            anchors.top: rule.bottom
            anchors.bottom: buttons.top
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            width: parent.width
            text: popup.contentText
            color: popup.contentTextColor
            font.weight: Font.Normal
            font.pixelSize: 16
            lineHeight: 1.25
            verticalAlignment: Text.AlignVCenter
            // A path or an address may be longer than a line, and a message longer than the sheet.
            wrapMode: Text.Wrap
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 10
        }

        RowLayout {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 8

            CustomLabel {
                Layout.fillWidth: true
                text: qsTr("Ctrl+C to copy")
                opacity: 0.3
            }
            CustomButtonSmall {
                objectName: "cancel"
                implicitWidth: 129
                visible: popup.cancelButton
                text: qsTr(popup.cancelButtonText)
                textColor: Colors.black
                bgColor: Colors.grey
                bgOpacity: 0.5
                focusPolicy: Qt.NoFocus
                onClicked: popup.close()
            }
            CustomButtonSmall {
                objectName: "ok"
                implicitWidth: 163
                text: popup.okButtonText
                focusPolicy: Qt.NoFocus
                onClicked: popup.buttonClicked()
            }
        }
    }
}
