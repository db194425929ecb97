import QtQuick 2.7
import "../primitives"
import "../js/links.js" as Links

/// A logo that opens a page of the maker's web site.
ArtworkIcon {
    /// The key of the page's address in launcher.cfg.
    property string addressKey

    onClicked: Links.openPage(launcher, addressKey)

    HandCursor {}
}
