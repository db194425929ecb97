.pragma library

// The machine of a result map as rows of key and plain-text value. Empty and zero mean unknown.

var integratedGpu = 1

function rows(result) {
    var gpus = shownGpus(result.gpus || [])
    return [].concat(numberedRows("CPU", (result.cpus || []).map(cpuText)),
                     result.memory ? row("RAM", gigabytes(result.memory.total_amount || 0)) : [],
                     numberedRows("GPU", mergedGpuTexts(gpus)),
                     driverRows(gpus, result.os || {}),
                     result.os ? row("OS", osText(result.os)) : [])
}

function row(key, value) {
    return { key: key, value: value }
}

function numberedRows(key, texts) {
    return texts.map((text, i) => row(texts.length > 1 ? key + " " + (i + 1) : key, text))
}

function joinKnown(parts, separator = " ") {
    return parts.filter(Boolean).join(separator)
}

/// The value within its template, or nothing when it is unknown.
function part(template, value) {
    return value ? template.arg(value) : ""
}

function gigabytes(megabytes) {
    return Math.round(megabytes / 1024) + " GB"
}

function cpuText(cpu) {
    var actualClock = cpu.max_clock_mhz || cpu.boost_clock_mhz
    var clocks = joinKnown([part("%1 MHz (Stock)", cpu.base_clock_mhz),
                            part("%1 MHz (Actual)", actualClock)], " / ")
    return joinKnown([cpu.vendor, cpu.name, part("@ %1", clocks)])
}

/// Those that rendered; failing that, those that may have; failing that, all.
function shownGpus(gpus) {
    var active = gpus.filter(gpu => gpu.is_active > 0)
    var undetermined = gpus.filter(gpu => gpu.is_active < 0)
    return [active, undetermined].find(group => group.length > 0) || gpus
}

function gpuText(gpu) {
    // Only a desktop card has a board maker worth naming.
    var isCard = gpu.type !== integratedGpu && !gpu.is_mobile
    return joinKnown([isCard && gpu.device_vendor || gpu.chip_vendor,
                      gpu.device_name || gpu.chip_name,
                      videoMemoryText(gpu.vram_mb),
                      part("(%1)", gpu.chip_codename)])
}

function videoMemoryText(megabytes) {
    if (megabytes > 1000)
        return gigabytes(megabytes)
    return megabytes > 0 ? megabytes + " MB" : ""
}

function mergedGpuTexts(gpus) {
    var keys = gpus.map(gpu => [gpu.chip_vendor_id, gpu.chip_device_id, gpu.device_vendor_id,
                                gpu.device_id, gpu.vram_mb].join("_"))
    return keys.filter((key, i) => keys.indexOf(key) === i).map(key => {
        var count = keys.filter(other => other === key).length
        return gpuText(gpus[keys.indexOf(key)]) + (count > 1 ? " x " + count : "")
    })
}

function driverRows(gpus, os) {
    var gpu = gpus.find(gpu => gpu.driver_version || gpu.driver)
    if (!gpu)
        return []
    var driver = gpu.driver_version ? part(" (%1)", gpu.driver) : gpu.driver
    return [row("Driver",
                joinKnown([gpu.driver_version, driver, part("OpenGL %1", os.opengl_version)]))]
}

function osText(os) {
    if (os.distribution_name) {
        return joinKnown([os.distribution_name, os.distribution_version,
                          part("kernel %1", os.version)])
    }
    if (os.version) {
        return joinKnown([os.name, os.version, part("SP%1", os.service_pack),
                          part("(build %1)", os.build)])
    }
    return ""
}
