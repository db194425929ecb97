.pragma library

// The numbers that the settings model uses, and the captions of those lists that it does not carry.

var typePerformance = 1
var typeVrReady = 2
var typeStress = 3
var typeInteractive = 4
var typeVrInteractive = 5

var apiOpenGl = 2

var customPreset = 0
var customHeadset = 0
var systemResolution = 0
var customResolution = 1

var graphicsApis = [qsTr("DirectX"), qsTr("OpenGL")]
var fullscreenModes = [qsTr("Disabled"), qsTr("Enabled"), qsTr("Borderless Window")]
var texturesQualities = [qsTr("Low"), qsTr("Medium"), qsTr("High")]
