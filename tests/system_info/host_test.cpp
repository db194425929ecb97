/*
 * Puts text into files of a fake machine and checks what each host detector makes of it. The
 * detectors get the fixture's files and log, and read the machine again on each call, so a test
 * can rewrite one file and ask again. Many rows hold values that are present but useless, since
 * those must be told apart from missing ones.
 */
#include "system_info/host/dmi.h"
#include "system_info/host/memory.h"
#include "system_info/host/os.h"
#include "system_info/host/usb.h"
#include "tests/system_info/machine_test.h"

using Host = MachineTest;

TEST_F(Host, TellsNotebooksFromDesktops)
{
    // Zero and text that is no number both give UnknownChassis, while other numbers outside the
    // notebook ones, even -1, give Desktop.
    const std::pair<const char *, Platform::Chassis> rows[] = {
        {"3\n", Platform::Desktop},      {"8\n", Platform::Notebook},
        {"9\n", Platform::Notebook},     {"10\n", Platform::Notebook},
        {"14\n", Platform::Notebook},    {"15\n", Platform::Desktop},
        {"-1\n", Platform::Desktop},     {"0\n", Platform::UnknownChassis},
        {"x", Platform::UnknownChassis},
    };
    for (const auto &[type, chassis] : rows) {
        machine.write("/sys/class/dmi/id/chassis_type", type);
        EXPECT_EQ(detect_platform(files, log).chassis, chassis) << type;
    }
}

TEST_F(Host, PassesOverPlaceholdersInThePlatform)
{
    machine.write("/sys/class/dmi/id/chassis_vendor", "To Be Filled By O.E.M.\n");
    machine.write("/sys/class/dmi/id/product_name", "System Product Name\n");
    machine.write("/sys/class/dmi/id/product_version", "ThinkPad T14\n");
    const Platform platform = detect_platform(files, log);
    EXPECT_EQ(platform.vendor, "To Be Filled By O.E.M.") << "stays while there is nothing else";
    EXPECT_EQ(platform.name, "ThinkPad T14");
    EXPECT_THAT(logged(),
                HasLines("  product_name: System Product Name\n  product_name: ThinkPad T14"));

    // Two placeholders leave the vendor empty; it takes a real sys_vendor to fill it.
    machine.write("/sys/class/dmi/id/sys_vendor", "Default string\n");
    EXPECT_EQ(detect_platform(files, log).vendor, "");
    machine.write("/sys/class/dmi/id/sys_vendor", "LENOVO\n");
    EXPECT_EQ(detect_platform(files, log).vendor, "LENOVO");
}

TEST_F(Host, ReadsTheMemoryTotal)
{
    // Kilobytes are divided by 1024 and cut, not rounded: 16384999 gives 16000. The second row
    // needs more than 32 bits before the division. An unreadable number gives 0, a missing line
    // gives nullopt.
    const std::pair<const char *, std::optional<int>> rows[] = {
        {"MemFree: 1 kB\nMemTotal:       16384999 kB\n", 16000},
        {"MemTotal: 4294967296 kB\n", 4194304},
        {"MemTotal: plenty\n", 0},
        {"MemFree: 1 kB\n", std::nullopt},
    };
    for (const auto &[meminfo, mb] : rows) {
        machine.write("/proc/meminfo", meminfo);
        EXPECT_EQ(read_memory_total(files, log), mb) << meminfo;
    }
}

TEST_F(Host, NamesTheDistribution)
{
    const auto distribution = [this](const char *osRelease) {
        machine.write("/etc/os-release", osRelease);
        const Os os = detect_os(files, {}, log);
        return os.distribution_name + '|' + os.distribution_version;
    };
    // PRETTY_NAME and DEFAULT_HOSTNAME also end in NAME, so a key has to match from the start of
    // its line.
    EXPECT_EQ(distribution("NAME=\"Arch Linux\"\nPRETTY_NAME=\"Other\"\n"), "Arch Linux|");
    EXPECT_EQ(distribution("DEFAULT_HOSTNAME=\"fedora\"\n# VERSION=\"1\"\nNAME=\"Fedora Linux\"\n"
                           "VERSION=\"40 (Workstation)\"\n"),
              "Fedora Linux|40 (Workstation)");
    EXPECT_EQ(distribution("NAME=Gentoo\n"), "|");

    machine.write("/etc/lsb-release", "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=24.04");
    EXPECT_EQ(distribution(""), "Ubuntu|24.04");
    // The fallback works for each field alone: the name comes from os-release, the missing version
    // from lsb-release.
    EXPECT_EQ(distribution("NAME=\"Linux Mint\"\n"), "Linux Mint|24.04");
}

TEST_F(Host, ReadsVulkanManifestsOnlyWithoutVulkaninfo)
{
    machine.write("/etc/vulkan/icd.d/a.json", R"({"ICD": {"api_version" : "1.0.3"}})");
    EXPECT_EQ(detect_os(files, {}, log).vulkan_version, "");
    machine.removeTools();
    EXPECT_EQ(detect_os(files, {}, log).vulkan_version, "1.0.3");
    machine.write("/usr/share/vulkan/icd.d/b.json", R"({"ICD": {"api_version" : "1.3.277"}})");
    EXPECT_EQ(detect_os(files, {}, log).vulkan_version, "1.3.277");
}

TEST_F(Host, FindsTheFirstHeadsetOnly)
{
    machine.addUsbDevice(0x046d, 0x2833);
    EXPECT_TRUE(detect_usb_devices(log).isEmpty());

    // Both devices are present before the call, yet just the first is returned.
    machine.addUsbDevice(0x0bb4, 0x2c87);
    machine.addUsbDevice(0x28de, 0x2000);
    const auto devices = detect_usb_devices(log);
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].vendor_id, 0x0bb4);
    EXPECT_EQ(devices[0].device_id, 0x2c87);
    EXPECT_EQ(devices[0].vendor, "HTC");
}
