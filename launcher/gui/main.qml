import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Window 2.2
import "pages"
import "primitives"
import "js/choices.js" as Choices
import "js/configuration.js" as Configuration
import "js/links.js" as Links
import "js/messages.js" as Messages

ApplicationWindow {
    id: appWindow

    /// Where a drag of the window began.
    property real clickPosX: 0.0
    property real clickPosY: 0.0
    readonly property bool systemFrame: Qt.platform.os === "linux"
    /// The benchmark tab that is open, or was last. Each has a runType, runnable and firstField.
    property Item currentTab: benchmarkTab
    /// The launcher lets go of its result when a run starts.
    property bool launcherHoldsResult: false

    // Navigation

    function openTab(control) {
        hideSettingsTab()
        hideCreditsTab()
        sheets.check(control)
        currentTab = control === sheets.benchmarkTabControl ? benchmarkTab
                   : control === sheets.interactiveTabControl ? interactiveTab : vrTab
        updateRunType()
    }

    function hideBenchmarkRelatedTabs() {
        sheets.uncheck()
    }

    function showSettingsTab() {
        hideBenchmarkRelatedTabs()
        hideCreditsTab()
        settingsTab.visible = true
        applicationMenu.settingsIcon.checked = true
    }

    function hideSettingsTab() {
        settingsTab.visible = false
        applicationMenu.settingsIcon.checked = false
    }

    function showCreditsTab() {
        settingsTab.visible = false
        creditsTab.visible = true
        creditsTab.focus = true
    }

    function hideCreditsTab() { creditsTab.visible = false }
    function showBenchmarkTabsControls() { sheets.tabControlsVisible = true }
    function hideBenchmarkTabsControls() { sheets.tabControlsVisible = false }
    function showApplicationMenu() { applicationMenu.visible = true }
    function hideApplicationMenu() { applicationMenu.visible = false }

    // Running

    function updateRunType() {
        updateRunButtonState()
        launcher.benchmarkParameters.type = currentTab.runType
    }

    function updateRunButtonState() {
        if (launcher.isBenchmarkRunned())
            return
        benchmarkControls.runButton.enabled = sheets.checkedControl !== null && currentTab.runnable
    }

    function updateVramIndicator() {
        benchmarkControls.showVram(launcher.getRequiredVramAmount(),
                                   launcher.getAvailableVramAmount())
    }

    function runIfVramSuffices() {
        var available = launcher.getAvailableVramAmount()
        if (available !== 0 && launcher.getRequiredVramAmount() > available)
            popups.get().vramLimitPopup.open()
        else
            runBenchmark()
    }

    function runBenchmark() {
        // Before the call, because a run that cannot start has ended by the time it returns.
        benchmarkControls.runButton.enabled = false
        launcherHoldsResult = false

        switch (currentTab.runType) {
        case Choices.typePerformance: return launcher.runPerformanceBenchmark()
        case Choices.typeVrReady: return launcher.runVrReadyBenchmark()
        case Choices.typeStress: return launcher.runStressBenchmark()
        case Choices.typeInteractive: return launcher.runInteractive()
        case Choices.typeVrInteractive: return launcher.runVrInteractive()
        }
    }

    // Results

    function fillResultsSystemInfoModel(result) {
        results.get().systemInfo.fill(Configuration.rows(result))
    }

    function showNewResult(type, result) {
        fillResultsSystemInfoModel(result)
        launcherHoldsResult = true
        showResults(type)
    }

    /// `type` is "benchmark" or "vr"; without it the page opens as it was.
    function showResults(type) {
        var page = results.get()
        if (type)
            page.view = type
        page.state = "opened"
        // A hidden item keeps the keyboard, and Space on Run would throw the result away.
        results.focus = page.focus = true
        tabs.visible = false
        poweredByLogo.visible = false
        sheets.resultsButton.visible = false
        hideBenchmarkTabsControls()
        hideApplicationMenu()
    }

    function hideResults() {
        results.get().state = "closed"
        tabs.visible = true
        poweredByLogo.visible = true
        showBenchmarkTabsControls()
        showApplicationMenu()
        var focusHeir = creditsTab.visible ? creditsTab
                                           : sheets.checkedControl || applicationMenu.settingsIcon
        focusHeir.focus = true
    }

    // Popups

    function showErrorPopup(title, text) {
        popups.get().showError(title, text)
    }

    function showMessagePopup(title, text) {
        popups.get().showMessage(title, text)
    }

    title: qsTr("VELMORA Glimmerstrand v%1").arg(launcher.benchmarkVersion)
    flags: systemFrame ? Qt.Window
                       : Qt.FramelessWindowHint | Qt.WindowMinimizeButtonHint | Qt.Window
    x: (launcher.screenWidth - width) / 2
    y: (launcher.screenHeight - height) / 2
    width: 1024
    height: 640
    minimumWidth: 1024
    maximumWidth: 1024
    minimumHeight: 640
    maximumHeight: 640
    // Opaque, because windows that share an OpenGL context must be alike: beside a transparent
    // window the folder dialog stays unpainted.
    color: "black"
    visible: true

    Component.onCompleted: {
        updateRunButtonState()
        updateVramIndicator()
    }

    Image {
        width: 500
        height: 640
        source: "images/background.png"
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    MouseArea {
        anchors.fill: parent
        enabled: !appWindow.systemFrame
        onPressed: {
            clickPosX = mouse.x
            clickPosY = mouse.y
        }
        onPositionChanged: {
            appWindow.x += mouse.x - clickPosX
            appWindow.y += mouse.y - clickPosY
        }
    }

    // The components find these by their ids. robotoBold is loaded to be Roboto's bold face.
    FontLoader { id: roboto; source: "fonts/Roboto-Regular.ttf" }
    FontLoader { id: robotoBold; source: "fonts/Roboto-Bold.ttf" }
    FontLoader { id: robotoCondensedBold; source: "fonts/RobotoCondensed-Bold.ttf" }

    Image {
        id: logo
        objectName: "logo"
        x: 34
        y: 32
        width: 236
        height: 78
        source: "images/logo_glimmerstrand.png"

        HandCursor {
            acceptedButtons: Qt.LeftButton
            onClicked: Links.openPage(launcher, "product_url")
        }
    }

    LogoLink {
        id: poweredByLogo
        objectName: "poweredByLogo"
        x: 326
        y: 563
        width: 142
        height: 32
        artwork: "logo_velmora"
        addressKey: "engine_url"
    }

    Sheets {
        id: sheets
        next: currentTab.firstField
        below: applicationMenu.settingsIcon
        onTabClicked: openTab(control)
        onResultsClicked: showResults()
    }

    Item {
        id: tabs
        anchors.fill: parent

        BenchmarkTab {
            id: benchmarkTab
            objectName: "benchmarkTab"
            x: 545
            y: 103
            visible: sheets.benchmarkTabControl.checked
            tabControl: sheets.benchmarkTabControl
            onRunTypeChanged: updateRunType()
            onRunnableChanged: updateRunButtonState()
        }
        GameTab {
            id: interactiveTab
            objectName: "interactiveTab"
            x: 620
            y: 103
            visible: sheets.interactiveTabControl.checked
            onRunnableChanged: updateRunButtonState()
        }
        VrTab {
            id: vrTab
            objectName: "vrTab"
            x: 620
            y: 103
            visible: sheets.vrTabControl.checked
            onRunnableChanged: updateRunButtonState()
        }
        OnDemand {
            id: settingsTab
            objectName: "settingsTab"
            x: 495
            visible: false

            SettingsTab {
                onDpiScalingChanged: popups.get().dpiScalingPopup.open()
                onCreditsRequested: showCreditsTab()
            }
        }
        OnDemand {
            id: creditsTab
            objectName: "creditsTab"
            x: 510
            visible: false

            CreditsTab {}
        }
    }

    RunControls {
        id: benchmarkControls
        x: 530
        y: 552
        visible: benchmarkTab.visible || interactiveTab.visible || vrTab.visible
        onRunRequested: runIfVramSuffices()
    }

    ApplicationMenu {
        id: applicationMenu
        next: currentTab.firstField
        below: sheets.benchmarkTabControl
        onSettingsRequested: showSettingsTab()
    }

    OnDemand {
        id: results

        ResultsPage {
            objectName: "results"
            current: launcherHoldsResult
            onBackRequested: {
                hideResults()
                updateRunButtonState()
                sheets.resultsButton.visible = true
            }
        }
    }

    OnDemand {
        id: popups
        anchors.fill: parent

        Popups { onRunAnyway: runBenchmark() }
    }

    Loader {
        x: 962
        y: 6
        active: !systemFrame
        sourceComponent: WindowControls { appWindow: Window.window }
    }

    Connections {
        target: launcher

        function onResolutionChanged() {
            appWindow.x = (launcher.screenWidth - appWindow.width) / 2
            appWindow.y = (launcher.screenHeight - appWindow.height) / 2
        }

        function onBenchmarkProcessFinished() {
            updateRunButtonState()
        }

        function onBenchmarkProcessCrashed(code) {
            updateRunButtonState()
            showErrorPopup(qsTr("Benchmark crashed"),
                           Messages.crashed(code, Links.address(launcher, "support_email")))
        }

        function onShowResult(result) {
            results.get().benchmarkResult.fillPerformance(result)
            showNewResult("benchmark", result)
        }

        function onShowVrReadyResult(result) {
            results.get().vrReadyResult.fill(result)
            showNewResult("vr", result)
        }

        function onShowStressResult(result) {
            results.get().benchmarkResult.fillStress(result)
            showNewResult("benchmark", result)
        }

        function onScreenshotSaved(dir) {
            var copy = false // The clipboard is to keep the picture.
            popups.get().showMessage(qsTr("Screenshot saved successfully"),
                                     Messages.screenshotSaved(dir), copy)
        }

        function onScreenshotNotSaved(title, message) {
            showErrorPopup(title, message)
        }

        function onResultSaved(dir) {
            showMessagePopup(qsTr("File saved successfully"), Messages.resultSaved(dir))
        }

        function onResultNotSaved() {
            showErrorPopup(qsTr("File not saved"), Messages.resultNotSaved())
        }

        function onShowError(title, message) {
            showErrorPopup(title || qsTr("An error occurred"), message)
            updateRunButtonState()
        }

        function onShowMessage(title, message) {
            showMessagePopup(title, message)
        }
    }

    Connections {
        target: launcher.benchmarkParameters

        function onUpdateVramIndicator() {
            updateVramIndicator()
        }
    }
}
