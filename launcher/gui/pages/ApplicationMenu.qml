import QtQuick 2.7
import "../js/links.js" as Links

Item {
    id: menu

    /// Where Right and Tab lead from each icon.
    property Item next
    /// Where Down leads from the last icon.
    property Item below
    readonly property alias settingsIcon: settingsIcon

    signal settingsRequested()

    MenuIcon {
        id: settingsIcon
        objectName: "settingsIcon"
        x: 322
        y: 413
        artwork: "icon_settings"
        next: menu.next
        KeyNavigation.down: helpIcon
        onClicked: menu.settingsRequested()
    }
    MenuIcon {
        id: helpIcon
        objectName: "helpIcon"
        x: 366
        y: 413
        artwork: "icon_help"
        next: menu.next
        KeyNavigation.down: leaderboardIcon
        onClicked: launcher.openExternalFile(launcher.settings.get("manual_pdf_path"))
    }
    MenuIcon {
        id: leaderboardIcon
        objectName: "leaderboardIcon"
        x: 450
        y: 414
        width: 26
        height: 20
        artwork: "icon_leaderboard"
        next: menu.next
        KeyNavigation.down: menu.below
        onClicked: Links.openPage(launcher, "leaderbord_url")
    }
}
