.pragma library
.import "links.js" as Links

// Bodies of popups. Each template takes a single value: chained arg() calls would take the percent
// signs of an address for further placeholders.

function crashed(code, supportAddress) {
    var subject = "[Glimmerstrand] Benchmark crashed with code %1".arg(code)
    var link = Links.anchor("mailto:" + supportAddress + "?subject=" + subject, supportAddress)
    return qsTr("We are deeply sorry for the inconvenience caused. Please contact %1 for "
                + "assistance, enclosing problem reproduction steps and your system information "
                + "(OS, CPU, GPU).").arg(link)
}

function screenshotSaved(folder) {
    return qsTr("Your screenshot was successfully saved and was also copied to clipboard. "
                + "Click %1 to open the screenshots directory.").arg(folderLink(folder))
}

function resultSaved(folder) {
    return qsTr("Your results were successfully saved. "
                + "Click %1 to open the results directory.").arg(folderLink(folder))
}

function resultNotSaved() {
    return qsTr("An error occurred while saving a file. Please make sure that you have write "
                + "access to the selected directory or choose another one.")
}

function folderLink(folder) {
    return Links.anchor(folder, qsTr("here"))
}
