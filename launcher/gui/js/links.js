.pragma library

// What stands in for a key that launcher.cfg lacks.
var builtIn = {
    company_site_url: "https://www.example.com/",
    engine_url: "https://www.example.com/engine",
    product_url: "https://benchmark.example.com/glimmerstrand",
    leaderbord_url: "https://benchmark.example.com/leaderboards",
    support_email: "support@example.com"
}

function address(launcher, key) {
    return launcher.settings.get(key, builtIn[key])
}

/// The address with the tags by which the web site counts visits from the launcher.
function taggedAddress(launcher, key) {
    return address(launcher, key) + "?utm_source=launcher&utm_campaign=glimmerstrand_"
            + launcher.benchmarkVersion + "_" + launcher.buildNumber
            + "&utm_content=" + launcher.sessionId
}

function openPage(launcher, key) {
    Qt.openUrlExternally(taggedAddress(launcher, key))
}

/// A link in styled text; neither argument can be taken for markup.
function anchor(url, text) {
    // Styled text ends an attribute at either kind of quote and decodes no entities inside it.
    var href = String(url).replace(/["'<>]/g, c => "%" + c.charCodeAt(0).toString(16).toUpperCase())
    return "<a href=\"" + href + "\">" + text.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</a>"
}
