import QtQuick 2.7

Heading {
    font.pixelSize: 18
    font.capitalization: Font.MixedCase
}
