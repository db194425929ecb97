import QtQuick 2.7
import "../components"

/// An icon whose three images share a base name, and fill it.
Icon {
    property string artwork

    iconWidth: width
    iconHeight: height
    iconNormal: artwork && "../images/" + artwork + ".png"
    iconFocused: artwork && "../images/" + artwork + "_focused.png"
    iconPressed: artwork && "../images/" + artwork + "_pressed.png"
}
