.pragma library

var accent = "#c94921"
var accentDark = "#a13a1a"
var grey = "#a4a3a3"
var formFrame = "#9d9f9e"
var radioRing = "#393a39"
var black = "#000000"
var white = "#ffffff"
var vrCapable = "#f58f00"
var vrReady = "#4e8c01"

var disabledOpacity = 0.3
