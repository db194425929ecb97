.pragma library
.import "choices.js" as Choices

// The settings that a result was measured with, as rows of key and value. `run` is the result's
// "benchmark_parameters"; the launcher supplies only its version and the names in its lists.

function performanceRows(run, launcher) {
    return rows(launcher, run.graphics_api, {
        "Resolution": size(run.width, run.height),
        "Fullscreen": Choices.fullscreenModes[run.fullscreen_mode],
        "Shaders": launcher.benchmarkParameters.shadersQualities[run.shaders_quality],
        "Textures": Choices.texturesQualities[run.textures_quality],
        "DOF": flag(run.dof),
        "Motion Blur": flag(run.motion_blur)
    })
}

function vrReadyRows(run, launcher) {
    return rows(launcher, run.vr_graphics_api, {
        "VR Headset": launcher.benchmarkParameters.vrDevices[run.vr_device_id].name,
        "Per-eye Resolution": size(run.vr_width, run.vr_height),
        "Shaders": launcher.benchmarkParameters.vrShadersQualities[run.vr_shaders_quality],
        "Textures": Choices.texturesQualities[run.vr_textures_quality]
    })
}

function stressRows(run, launcher) {
    return rows(launcher, run.stress_graphics_api, {
        "Resolution": size(run.stress_width, run.stress_height),
        "Fullscreen": Choices.fullscreenModes[run.stress_fullscreen_mode],
        "Textures": Choices.texturesQualities[run.stress_textures_quality]
    })
}

function rows(launcher, api, ownSettings) {
    var settings = Object.assign({
        "Version": launcher.benchmarkVersion,
        "Graphics API": api === Choices.apiOpenGl ? "OpenGL" : "DirectX"
    }, ownSettings)
    return Object.keys(settings).map(key => ({ key: key, value: settings[key] }))
}

function size(width, height) {
    return width + " x " + height
}

function flag(on) {
    return on ? "enabled" : "disabled"
}
