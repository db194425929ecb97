import QtQuick 2.7
import "../components"

/// Chooses one of the run types of the Benchmark tab.
TabRadioButton {
    id: radio

    property Item page
    property int runType
    property Item form

    onCheckedChanged: {
        if (checked && page)
            page.chosen = radio
    }

    KeyNavigation.left: page.tabControl
    KeyNavigation.backtab: page.tabControl
    KeyNavigation.right: page.chosen.form.firstField
    KeyNavigation.tab: page.chosen.form.firstField
}
