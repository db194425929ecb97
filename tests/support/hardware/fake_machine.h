#pragma once

#include <QTemporaryDir>

/// By default a Sapphire Radeon RX 580 with 8 GB.
struct FakeGpu
{
    int card = 0;
    int bus = 3;
    int vendorId = 0x1002;
    int deviceId = 0x67df;
    int subVendorId = 0x1da2;
    int subDeviceId = 0xe366;
    int revision = 0xe7;
    QString driver = "amdgpu";
    QString glxVendor = "AMD";
    QString glxRenderer = "Radeon RX 580 Series";
    int vramMb = 8192; ///< As glxinfo reports it.
};

/// A machine for SystemInfo(root()) to find: a tree of files, and scripts that stand first in PATH
/// in place of lspci, glxinfo, lsusb, xrandr, vulkaninfo and X. It starts with no files and with
/// tools that print nothing.
class FakeMachine
{
public:
    FakeMachine();
    ~FakeMachine();

    QString root() const { return folder.filePath("root"); }
    QString toolsFolder() const { return folder.filePath("tools"); }

    /// \a path is as the machine has it: "/proc/meminfo".
    void write(const QString &path, const QString &content);
    void setToolOutput(const QString &tool, const QString &output);
    void setToolScript(const QString &tool, const QByteArray &body);
    /// Also takes the real tools out of PATH.
    void removeTools();

    /// An Intel Core i7-4770 with as many logical processors as asked for, two to a core.
    void setCpu(int processors, int mhz);
    /// Shows it to lspci, to glxinfo and as a DRM card. Add cards in the order of their numbers.
    void addGpu(const FakeGpu &gpu = {});
    void addConnector(int card, const QString &name, bool enabled);
    /// 0x2833 is the vendor of one of the known headsets.
    void addUsbDevice(int vendorId, int productId);

private:
    const QTemporaryDir folder;
    const QByteArray originalPath = qgetenv("PATH");
    QString lspciOutput;
    QString lsusbOutput;
    int gpuCount = 0;
};
