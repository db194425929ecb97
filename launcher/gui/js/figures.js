.pragma library

// The measured figures of a result map as styled text. A zero counts as not measured.

var maximumReadiness = 10000

function twoDecimals(value) {
    return value ? value.toFixed(2) : "0"
}

function fps(result) {
    return qsTr("<b>FPS:</b> Min <b>%1</b>, Avg <b>%2</b>, Max <b>%3</b>")
            .arg(twoDecimals(result.fps_min))
            .arg(twoDecimals(result.fps_avg))
            .arg(twoDecimals(result.fps_max))
}

function frameTime(result) {
    var milliseconds = rate => twoDecimals(rate && 1000 / rate)
    return qsTr("<b>Frame, ms:</b> Min <b>%1</b>, Max <b>%2</b>")
            .arg(milliseconds(result.fps_max))
            .arg(milliseconds(result.fps_min))
}

function temperatures(result) {
    if (!result.gpu_temperature_min || !result.gpu_temperature_max)
        return qsTr("<b>GPU \u00B0C:</b> N/A")
    return qsTr("<b>GPU \u00B0C:</b> Min <b>%1</b>, Max <b>%2</b>")
            .arg(result.gpu_temperature_min.toFixed(1))
            .arg(result.gpu_temperature_max.toFixed(1))
}

/// Empty when the load was not measured.
function utilization(result) {
    if (result.gpu_utilization_min > 0 && result.gpu_utilization_max > 0)
        return qsTr("<b>GPU Utilization:</b> Max <b>%1%</b>").arg(result.gpu_utilization_max)
    return ""
}

function runTime(result) {
    var duration = result.benchmark_parameters.stress_duration
    var hours = Math.floor(duration / 60)
    var minutes = duration % 60
    var time = (hours ? hours + "h " : "") + (minutes ? minutes + "m" : "")
    return qsTr("Run time: %1").arg(result.stress_passed ? time : qsTr("N/A"))
}

/// From 0 to maximumReadiness, which is reached when a headset would get its 90 frames a second.
function readiness(result) {
    var headsetCost = 1.25 // A real headset costs a quarter more than the emulated one.
    var average = Number(twoDecimals(result.fps_avg))
    return Math.min(average / headsetCost * maximumReadiness / 90, maximumReadiness)
}
