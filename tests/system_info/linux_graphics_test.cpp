/*
 * Checks how graphics adapters are found through tool output and the files below /sys. Some tests
 * call a single parser with the fixture's files and log; others build a SystemInfo, which joins
 * the sources into one Gpu per adapter. The resulting maps are keyed by PCI bus number, which is
 * how entries from different sources meet. The tool output and files must be in place before the
 * SystemInfo is built, except where a test calls collect_states afterwards to pick up a change.
 */
#include "system_info/gpu/adapters_count.h"
#include "system_info/gpu/drm.h"
#include "tests/system_info/machine_test.h"

using testing::ElementsAre;
using LinuxGraphics = MachineTest;

TEST_F(LinuxGraphics, TakesDisplayDevicesFromLspci)
{
    // The 0280 and 0403 entries are no display devices. 1234:1111 is one but has no Subsystem
    // line, so it is left out and must not borrow the subsystem of the audio device after it. The
    // last entry also shows that a slot may begin with a domain.
    machine.setToolOutput("lspci", "00:02.0 0380: 8086:0412\n\tSubsystem: 1043:8534\n"
                                   "02:00.0 0280: 1814:0301\n\tSubsystem: 1814:2561\n"
                                   "03:00.0 0300: 1234:1111\n"
                                   "03:00.1 0403: 1002:aaf0\n\tSubsystem: 1458:aaf0\n"
                                   "0000:0a:00.0 0300: 1002:67df (rev e7)\n\tSubsystem: 1458:22fc\n"
                                   "\tKernel driver in use: amdgpu\n\tKernel modules: amdgpu\n");
    const auto devices = get_gpu_pci_devices(log);
    // Bus numbers are read as hexadecimal, so "0a" becomes key 10.
    ASSERT_THAT(devices.keys(), ElementsAre(0, 10));
    EXPECT_EQ(devices[0].revision, 0);
    EXPECT_EQ(devices[0].kernel_driver, "");

    const PciDevice card = devices[10];
    EXPECT_THAT((std::array{card.vendor_id, card.device_id, card.subsystem_vendor_id,
                            card.subsystem_device_id, card.revision}),
                ElementsAre(0x1002, 0x67df, 0x1458, 0x22fc, 0xe7));
    EXPECT_EQ(card.kernel_driver, "amdgpu");
}

TEST_F(LinuxGraphics, CountsAdaptersByTheFirstSourceThatKnowsAny)
{
    // This single enabled card is the last resort that yields 1 below.
    machine.addGpu();
    machine.addConnector(0, "DP-1", true);
    machine.setToolOutput("xrandr", "Providers: number : 2\nProvider 0: id: 0x47\n");
    // The three devices passed in outrank the two providers of xrandr, which count only once the
    // map is empty.
    EXPECT_EQ(gpu_get_adapters_count(files, {{1, {}}, {2, {}}, {3, {}}}, log), 3);
    EXPECT_EQ(gpu_get_adapters_count(files, {}, log), 2);

    // Neither zero providers nor a number in some other message may count as an answer; both move
    // on to the card files.
    for (const char *output : {"Providers: number : 0\n", "Error 2000000000\n"}) {
        machine.setToolOutput("xrandr", output);
        EXPECT_EQ(gpu_get_adapters_count(files, {}, log), 1) << output;
    }
}

TEST_F(LinuxGraphics, ReadsTheVersionsOfGlxinfo)
{
    // The OpenGL version is cut to two parts, so 4.5.0 becomes 4.5, while the driver version keeps
    // a suffix such as -devel.
    const std::tuple<const char *, const char *, const char *> rows[] = {
        {"4.5 (Core Profile) Mesa 17.0.3", "4.5", "17.0.3"},
        {"4.5.0 NVIDIA 375.39", "4.5", "375.39"},
        {"4.6 (Core Profile) Mesa 24.1.0-devel", "4.6", "24.1.0-devel"},
    };
    for (const auto &[line, opengl, driver] : rows) {
        machine.setToolOutput("glxinfo", QString("    Dedicated video memory: 6144 MB\n"
                                                 "OpenGL core profile version string: %1\n")
                                             .arg(line));
        const Glxinfo info = parse_glx_info(1, log).value(0);
        EXPECT_EQ(info.opengl_version, opengl);
        EXPECT_EQ(info.driver_version, driver);
        EXPECT_EQ(info.video_memory_mb, 0);
    }
}

TEST_F(LinuxGraphics, ReadsClocksAndMemoryOfAnAmdCard)
{
    machine.addGpu();
    // The asterisk marks the level in use, which gives the current clock, and the highest level
    // gives the base clock. The two files put it on different levels, so mixing up the two clocks
    // would show.
    machine.write("/sys/class/drm/card0/device/pp_dpm_mclk", "0: 300Mhz \n1: 1750Mhz *\n");
    machine.write("/sys/class/drm/card0/device/pp_dpm_sclk", "0: 300Mhz *\n1: 1366Mhz \n");
    machine.write("/sys/class/drm/card0/device/pp_dpm_pcie", "0: 2.5GB, x8\n");
    const Gpu gpu = SystemInfo(machine.root()).get_gpus().value(3);
    EXPECT_EQ(gpu.current_memory_clock_mhz, 1750);
    EXPECT_EQ(gpu.base_memory_clock_mhz, 1750) << "the level in use is the highest";
    EXPECT_EQ(gpu.current_gpu_clock_mhz, 300);
    EXPECT_EQ(gpu.base_gpu_clock_mhz, 1366);
    EXPECT_EQ(gpu.vram_mb, 8192) << "from glxinfo";

    // The file counts bytes: 4294967296 / 1048576 = 4096 MB, which replaces the amount from
    // glxinfo.
    machine.write("/sys/class/drm/card0/device/mem_info_vram_total", "4294967296\n");
    EXPECT_EQ(SystemInfo(machine.root()).get_available_vram_amount(), 4096);
}

TEST_F(LinuxGraphics, ACardIsEnabledWhenAnyConnectorIs)
{
    machine.addGpu();
    machine.addConnector(0, "DP-1", false);
    EXPECT_FALSE(parse_gpu_drm_files(files, log).value(3).enabled);
    // The enabled connector sits between two disabled ones, so neither the first nor the last may
    // decide alone.
    machine.addConnector(0, "DP-2", true);
    machine.addConnector(0, "HDMI-A-1", false);
    EXPECT_TRUE(parse_gpu_drm_files(files, log).value(3).enabled);
}

TEST_F(LinuxGraphics, GivesEachCardItsOwnGlxinfo)
{
    // This card0 is no PCI adapter and must not use up a place when glxinfo output is matched to
    // cards.
    machine.write("/sys/class/drm/card0/device/uevent", "DRIVER=simple-framebuffer\n");
    // Bus order differs from card order, and sorting the folder names as text would put card10
    // before card2. Either mistake would swap the renderers.
    for (const auto &[card, bus] : {std::pair{1, 9}, {2, 4}, {10, 6}}) {
        FakeGpu gpu;
        gpu.card = card;
        gpu.bus = bus;
        gpu.glxRenderer = QString("card %1").arg(card);
        machine.addGpu(gpu);
    }
    const auto gpus = SystemInfo(machine.root()).get_gpus();
    EXPECT_EQ(gpus[9].glx_renderer, "card 1");
    EXPECT_EQ(gpus[4].glx_renderer, "card 2");
    EXPECT_EQ(gpus[6].glx_renderer, "card 10");
}

TEST_F(LinuxGraphics, NamesAdaptersThatOnlyLspciKnows)
{
    machine.setToolOutput("lspci", "01:00.0 0300: 8086:56a0\n\tSubsystem: 1849:6002\n"
                                   "02:00.0 0302: 10de:06c0\n\tSubsystem: 10de:075f\n"
                                   "\tKernel driver in use: nouveau\n");
    SystemInfo system(machine.root());
    const auto gpus = system.get_gpus();
    EXPECT_EQ(gpus[1].chip_name, "DG2 [Arc A770]");
    EXPECT_EQ(gpus[1].device_vendor, "ASRock");
    EXPECT_EQ(gpus[1].is_mobile, -1);
    EXPECT_EQ(gpus[2].chip_codename, "GF100");
    EXPECT_EQ(gpus[2].device_name, "GeForce GTX 480");
    EXPECT_EQ(gpus[2].driver, "nouveau");
    EXPECT_EQ(system.get_available_vram_amount(), -1);
}

TEST_F(LinuxGraphics, FallsBackToTheFirstReadableInputOfAPciSensor)
{
    machine.addGpu();
    for (const auto &[sensor, slot] : {std::pair{"hwmon0", "03"}, {"hwmon1", "05"}}) {
        const QString folder = QString("/sys/class/hwmon/") + sensor;
        machine.write(folder + "/name", "sensor\n");
        machine.write(folder + "/device/uevent", QString("PCI_SLOT_NAME=0000:%1:00.0\n").arg(slot));
        // Writing a file below temp1_input turns that path into a folder: it exists but cannot be
        // read as an input, so temp2_input is next.
        machine.write(folder + "/temp1_input/unreadable", "");
        machine.write(folder + "/temp2_input", "45000\n");
        machine.write(folder + "/temp3_input", "70000\n");
    }
    SystemInfo system(machine.root());
    ASSERT_THAT(system.get_gpus().keys(), ElementsAre(3));
    EXPECT_EQ(system.get_gpus().value(3).temperature, 45);

    // An input in the card's own folder takes precedence over the one matched by PCI slot, even
    // when it appears after the start.
    machine.write("/sys/class/drm/card0/device/hwmon/hwmon0/temp1_input", "61000\n");
    system.collect_states();
    EXPECT_EQ(system.get_gpus().value(3).temperature, 61);
}
