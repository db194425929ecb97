import QtQuick 2.7

ArtworkIcon {
    /// Where Right and Tab lead.
    property Item next

    width: 24
    height: 24

    KeyNavigation.right: next
    KeyNavigation.tab: next
}
