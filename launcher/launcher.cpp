#include "launcher/launcher.h"

#include "launcher/application_directory.h"
#include "launcher/engine/vram_estimate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSslSocket>

#include <algorithm>

namespace {

constexpr int resolution_poll_interval_ms = 1000;

VrDeviceId headsetOfVendor(int usbVendorId)
{
    switch (usbVendorId) {
    case 0x2833: // Oculus VR
        return VR_DEVICE_OCULUS;
    case 0x28DE: // Valve
    case 0x0BB4: // HTC
        return VR_DEVICE_VIVE;
    default:
        return VR_DEVICE_CUSTOM;
    }
}

} // namespace

Launcher::Launcher(const QUrl &serviceUrl, const QString &systemRoot)
    : system_info(systemRoot)
    , application_dir(prepareApplicationDir(identity.benchmark_name, !isWindows()))
    , settings(prepareSettingsFile(application_dir), QSettings::IniFormat)
    , launcher_log(application_dir + "/launcher_log.html")
{
    if (launcher_log.isOpen()) {
        log(QStringLiteral("%1 %2 build %3")
                .arg(identity.benchmark_name, identity.benchmark_version,
                     identity.benchmark_build_number));
    }
    screenshots_dir = prepareOutputDir(settings, "screenshots_dir", application_dir, "screenshots");
    results_dir = prepareOutputDir(settings, "results_dir", application_dir, "results");
    identity.session_id = prepareSessionId(settings);

    startResolutionPolling();
    initDefaultParameters();

    user_profile_url = settings.get("user_profile_url", "https://benchmark.example.com/profile");
    support_email = settings.get("support_email", "support@example.com");
    snapshoter_enabled = settings.get("snapshoter_enabled", "1").toInt() > 0;

    // Left unread, the engine's standard error would pile up in memory.
    benchmark_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    connect(&snapshots_timer, &QTimer::timeout, this, &Launcher::takeSnapshot);
    connect(&benchmark_process, &QProcess::readyReadStandardOutput, this,
            &Launcher::readBenchmarkOutput);
    connect(&benchmark_process, &QProcess::errorOccurred, this, &Launcher::onProcessError);
    connect(&benchmark_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &Launcher::onProcessFinished);

    initWebSocket(serviceUrl);
}

Launcher::~Launcher()
{
    // Closing kills the engine and delivers its exit, which is no crash to be reported.
    benchmark_process.disconnect(this);
    benchmark_process.close();
}

int Launcher::getAvailableVramAmount()
{
    return std::max(system_info.get_available_vram_amount(), 0);
}

qlonglong Launcher::getRequiredVramAmount() const
{
    return requiredVramAmount(benchmark_parameters.snapshot());
}

void Launcher::restart()
{
    QCoreApplication::quit();
    const QStringList arguments = QCoreApplication::arguments();
    QProcess::startDetached(arguments.first(), arguments);
}

bool Launcher::isWindows()
{
    return QGuiApplication::platformName().compare("windows", Qt::CaseInsensitive) == 0;
}

void Launcher::startResolutionPolling()
{
    updateScreenResolution();
    connect(&resolution_timer, &QTimer::timeout, this, &Launcher::updateScreenResolution);
    resolution_timer.start(resolution_poll_interval_ms);
}

void Launcher::updateScreenResolution()
{
    const QSize previous = monitor_size;
    const QVector<Monitor> monitors = system_info.get_monitors();
    const auto primary = std::find_if(monitors.begin(), monitors.end(),
                                      [](const Monitor &monitor) { return monitor.is_primary; });
    if (primary != monitors.end())
        monitor_size = {primary->system_width, primary->system_height};
    max_monitor_size = max_monitor_size.expandedTo(monitor_size);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        screen_width = screen->geometry().width();
        screen_height = screen->geometry().height();
    }
    if (monitor_size != previous)
        emit resolutionChanged();
}

void Launcher::initDefaultParameters()
{
    const QVector<UsbDevice> headsets = system_info.get_usb_devices();
    if (!headsets.isEmpty()) {
        const VrDeviceId headset = headsetOfVendor(headsets.first().vendor_id);
        benchmark_parameters.setVrDeviceId(headset);
        benchmark_parameters.setDemoVrDeviceId(headset);
    }

    const GraphicsApi api = isWindows() ? API_DIRECTX : API_OPENGL;
    benchmark_parameters.setGraphicsApi(api);
    benchmark_parameters.setDemoGraphicsApi(api);
    benchmark_parameters.setVrGraphicsApi(api);
    benchmark_parameters.setDemoVrGraphicsApi(api);
    benchmark_parameters.setStressGraphicsApi(api);
}

void Launcher::initWebSocket(const QUrl &serviceUrl)
{
    log(QStringLiteral("SSL supported: %1").arg(int(QSslSocket::supportsSsl())));
    service = std::make_unique<ServiceClient>(serviceUrl, identity);
    connect(service.get(), &ServiceClient::showError, this, &Launcher::showError);
}
