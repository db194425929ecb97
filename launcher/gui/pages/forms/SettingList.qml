import QtQuick 2.7

/// A list whose current row is a property of the settings model.
FormList {
    /// The property's name.
    property string setting

    objectName: setting
    currentIndex: launcher.benchmarkParameters[setting]
    onActivated: launcher.benchmarkParameters[setting] = index
}
