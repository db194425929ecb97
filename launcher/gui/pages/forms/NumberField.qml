import QtQuick 2.7
import "../../components"

/// A field for an integer property of the settings model, which itself refuses what is too small.
CustomTextField {
    id: field

    property string setting
    property int minimum

    function revert() {
        text = Qt.binding(() => launcher.benchmarkParameters[setting])
    }

    objectName: setting
    implicitWidth: 71
    maximumLength: 5
    validator: IntValidator { bottom: field.minimum }
    text: launcher.benchmarkParameters[setting]

    onTextChanged: {
        // The validator lets the locale's group separator through, and "1,920" is not 1.
        var number = parseInt(text.replace(/\D/g, ""), 10)
        if (number >= minimum)
            launcher.benchmarkParameters[setting] = number
    }
}
