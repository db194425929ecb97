import QtQuick 2.7

/// Who and what the credits name.
ListModel {
    ListElement {
        team: "Content"
        members: [
            ListElement { position: "Launcher artwork"; name: "Glimmerstrand developers" }
        ]
    }
    ListElement {
        team: "Technology"
        members: [
            ListElement { position: "Launcher and batch tool"; name: "Glimmerstrand developers" },
            ListElement { position: "Hardware detection"; name: "Glimmerstrand developers" }
        ]
    }
    ListElement {
        team: "Production"
        members: [
            ListElement { position: "Builds and releases"; name: "Glimmerstrand developers" }
        ]
    }
    ListElement {
        team: "Online Service"
        members: [
            ListElement { position: "Leaderboards client"; name: "Glimmerstrand developers" }
        ]
    }
    ListElement {
        team: "Quality Assurance"
        members: [
            ListElement { position: "Tests and benchmarks"; name: "Glimmerstrand developers" }
        ]
    }
    ListElement {
        team: "Documentation"
        members: [
            ListElement { position: "Guides"; name: "Glimmerstrand developers" }
        ]
    }
    ListElement {
        team: "Marketing"
        members: [
            ListElement { position: "Logos and pictures"; name: "Glimmerstrand developers" }
        ]
    }
    ListElement {
        team: "Special Thanks to"
        members: [
            ListElement { position: "Names of graphics cards"; name: "The PCI ID Repository" },
            ListElement { position: "Typefaces"; name: "The Roboto project" },
            ListElement { position: "XML parser"; name: "pugixml" },
            ListElement { position: "NVIDIA GPU readings"; name: "libXNVCtrl" },
            ListElement { position: "Rendering of the artwork"; name: "librsvg" }
        ]
    }
}
