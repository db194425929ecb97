/*
 * Checks the readings taken from the NVIDIA driver, with a fake that gives prepared answers in its
 * place. A test fills in what the screen and each GPU would answer, then lets a SystemInfo ask.
 * Where a Linux card is added too, both views must merge into one Gpu by bus number. The text
 * parsers are also called directly, without any driver. Across these tests, -1 stands for a value
 * that nobody supplied.
 */
#include "system_info/gpu/nv_control_text.h"
#include "tests/support/hardware/fake_nv_control.h"
#include "tests/system_info/machine_test.h"

#include <NVCtrl/NVCtrl.h>

#include <optional>

using testing::ElementsAre;

namespace {

class NvControl : public MachineTest
{
protected:
    // Adds a GPU to the driver's answers alone; machine.addGpu is what adds one to the Linux side.
    // The reference points into driver.gpus, so finish with it before the next call, because
    // appending may move the elements.
    FakeNvControl::Answers &addGpu(int bus)
    {
        driver.gpus.append(FakeNvControl::Answers());
        // The screen has to report the new number of GPUs, or the added one would not be asked
        // about.
        driver.screen.listSizes[NV_CTRL_BINARY_DATA_GPUS_USED_BY_XSCREEN] = driver.gpus.size();
        driver.gpus.last().numbers[NV_CTRL_PCI_BUS] = bus;
        return driver.gpus.last();
    }

    FakeNvControl driver;
};

// Semicolons part the levels and commas the values. Levels 1 and 2 share the top nvclockmax of
// 1911, and the first of them supplies the base clocks, 1607 and 5005. The malformed x=1=2 and the
// empty piece before perf=2 must not disturb the level after them.
constexpr char LEVELS[] = "perf=0, nvclock=139, nvclockmin=135, nvclockmax=405, memclock=405 ; "
                          "perf=1, nvclock=1607, nvclockmax=1911, memclock=5005, x=1=2 ; ; "
                          "perf=2, nvclock=1500, nvclockmax=1911, memclock=4513";

} // namespace

TEST_F(NvControl, DescribesACardAndLeavesOnlyTheGapsToLinux)
{
    driver.screen.texts[NV_CTRL_STRING_NVIDIA_DRIVER_VERSION] = "535.54";
    auto &answers = addGpu(1);
    answers.texts = {{NV_CTRL_STRING_PRODUCT_NAME, "NVIDIA Product"},
                     {NV_CTRL_STRING_PERFORMANCE_MODES, LEVELS},
                     {NV_CTRL_STRING_GPU_UTILIZATION, "graphics=37, memory=2, PCIe=x"}};
    // Inserting keeps the bus number that addGpu has set. The vendor is the upper half of the PCI
    // id, and the clocks are packed alike: 1733 in the upper 16 bits, 5000 in the lower. Video
    // memory is in kB, so 8388608 becomes 8192 MB.
    answers.numbers.insert({{NV_CTRL_PCI_ID, 0x10de1b80},
                            {NV_CTRL_BUS_TYPE, NV_CTRL_BUS_TYPE_PCI_EXPRESS},
                            {NV_CTRL_GPU_CURRENT_CLOCK_FREQS, 1733 << 16 | 5000},
                            {NV_CTRL_GPU_CORE_TEMPERATURE, 64},
                            {NV_CTRL_VIDEO_RAM, 8388608}});
    answers.listSizes[NV_CTRL_BINARY_DATA_DISPLAYS_CONNECTED_TO_GPU] = 0;
    // The same bus as the driver's GPU, so the two become one entry. Revision, board vendor and
    // renderer are filled in from here.
    machine.addGpu({0, 1, 0x10de, 0x1b80, 0x1462, 0x3362, 0xa1, "nvidia", "NVIDIA", "GTX", 1});
    machine.addConnector(0, "DP-1", true);

    SystemInfo system(machine.root());
    ASSERT_THAT(system.get_gpus().keys(), ElementsAre(1));
    const Gpu gpu = system.get_gpus().first();
    EXPECT_THAT(
        (QStringList{gpu.chip_vendor, gpu.chip_name, gpu.chip_codename, gpu.device_vendor,
                     gpu.driver, gpu.driver_version, gpu.glx_renderer}),
        ElementsAre("NVIDIA", "GeForce GTX 1080", "GP104", "MSI", "nvidia", "535.54", "GTX"));
    EXPECT_THAT((std::array{gpu.current_gpu_clock_mhz, gpu.current_memory_clock_mhz,
                            gpu.base_gpu_clock_mhz, gpu.base_memory_clock_mhz}),
                ElementsAre(1733, 5000, 1607, 5005));
    EXPECT_EQ(gpu.type, Gpu::Discrete);
    EXPECT_EQ(gpu.revision, 0xa1);
    EXPECT_EQ(gpu.utilization, 37);
    EXPECT_EQ(gpu.temperature, 64);
    EXPECT_EQ(gpu.connected_displays, 1);
    EXPECT_EQ(system.get_available_vram_amount(), 8192);
    EXPECT_EQ(system.get_sli_mode(), -1);

    const QString report = reportOf(system);
    EXPECT_THAT(report, HasLines(R"(  num_screens: 1
  screen #0
  Query NV_CTRL_BINARY_DATA_GPUS_USED_BY_XSCREEN result: 1
    adapters_count: 1
  Query NV_CTRL_STRING_SLI_MODE result: 0
  Query NV_CTRL_STRING_NVIDIA_DRIVER_VERSION result: 1
    driver: 535.54
  Adapter #0
  Query NV_CTRL_STRING_PRODUCT_NAME result: 1
    name: NVIDIA Product
  Query NV_CTRL_PCI_ID result: 1
    pci_id: 10de1b80)"));
    // A load that is not listed stays at -1, as video does, while PCIe=x is listed but unreadable
    // and becomes 0.
    EXPECT_THAT(report, HasLines(R"(  Parsed GPU utilization
    graphics:   37%
    memory:   2%
    video:   -1%
    PCIe:   0%
  Query NV_CTRL_GPU_CORE_TEMPERATURE result: 1
    temperature: 64
  Query NV_CTRL_TOTAL_DEDICATED_GPU_MEMORY result: 1
    vram_kb: 8388608)"));
}

TEST_F(NvControl, AsksEachCardOfAnSliPairForItsOwnLevel)
{
    driver.screen.texts[NV_CTRL_STRING_SLI_MODE] = "AFR";
    for (const auto &[bus, level] : {std::pair{1, 2}, {2, 3}}) {
        auto &answers = addGpu(bus);
        answers.texts[NV_CTRL_STRING_PERFORMANCE_MODES] = LEVELS;
        // The upper half, the core clock, is 0 here, so the clocks are taken from the current
        // performance level instead: level 2 gives 1500 and 4513, not the 5000 of this answer.
        answers.numbers[NV_CTRL_GPU_CURRENT_CLOCK_FREQS] = 5000;
        answers.numbers[NV_CTRL_GPU_CURRENT_PERFORMANCE_LEVEL] = level;
    }
    SystemInfo system(machine.root());
    const auto gpus = system.get_gpus();
    EXPECT_EQ(gpus[1].current_gpu_clock_mhz, 1500);
    EXPECT_EQ(gpus[1].current_memory_clock_mhz, 4513);
    EXPECT_EQ(gpus[2].current_memory_clock_mhz, 0) << "its level is not in the list";
    EXPECT_EQ(system.get_sli_mode(), 1);
    // With SLI on, both cards count as active.
    EXPECT_EQ(gpus[1].is_active, 1);
    EXPECT_EQ(gpus[2].is_active, 1);
}

TEST_F(NvControl, MakesDoWithFewAnswers)
{
    auto &answers = addGpu(7);
    answers.texts[NV_CTRL_STRING_PRODUCT_NAME] = "NVIDIA Future 16GB";
    // Assigning replaces the whole map, so bus 7 from addGpu is gone and the card is filed under
    // key 0.
    answers.numbers = {{NV_CTRL_PCI_ID, 0x10defffe},
                       {NV_CTRL_BUS_TYPE, NV_CTRL_BUS_TYPE_INTEGRATED}};

    const auto gpus = SystemInfo(machine.root()).get_gpus();
    ASSERT_THAT(gpus.keys(), ElementsAre(0));
    EXPECT_EQ(gpus[0].chip_name, "Future");
    EXPECT_EQ(gpus[0].type, Gpu::Integrated);
    EXPECT_EQ(gpus[0].device_vendor, "NVIDIA");
    EXPECT_EQ(gpus[0].utilization, -1);
    EXPECT_EQ(gpus[0].connected_displays, -1);
}

TEST_F(NvControl, SkipsTheScreenOfAnotherDriver)
{
    addGpu(1);
    // The GPU added above is still there to answer, so the empty result comes from skipping the
    // screen.
    driver.drivesScreen = false;
    SystemInfo system(machine.root());
    EXPECT_TRUE(system.get_gpus().isEmpty());
    EXPECT_THAT(reportOf(system), HasLines("  screen #0\nNot xnvctrl screen, skipped"));
}

TEST_F(NvControl, AMissedReadingDoesNotCostTheRenderingGpuItsPlace)
{
    addGpu(1);
    addGpu(2).texts[NV_CTRL_STRING_GPU_UTILIZATION] = "graphics=3";
    SystemInfo system(machine.root());
    // The first card peaks at 99, then reports nothing useful twice and ends at 5, against a
    // steady 3 on the second. The gaps must neither erase the maximum nor make the second card the
    // active one.
    for (const char *load : {"graphics=99", "graphics=0", "", "graphics=5"}) {
        driver.gpus[0].texts[NV_CTRL_STRING_GPU_UTILIZATION] = load;
        system.collect_states();
    }
    const auto gpus = system.get_gpus();
    EXPECT_EQ(gpus[1].utilization_max, 99);
    EXPECT_EQ(gpus[1].is_active, 1);
    EXPECT_EQ(gpus[2].is_active, 0);
}

TEST(NvControlText, TakesTheFirstOfTheHighestLevels)
{
    // A tie keeps the earlier level, hence index 1 in the first row. Empty pieces are not counted
    // as levels. In the third row 0, -5 and x are no positive clocks, and the blank before the
    // equals sign spoils the key of 900.
    const std::tuple<const char *, int, int> rows[] = {
        {"nvclockmax=405 ; nvclockmax=1000 ; nvclockmax=1000", 3, 1},
        {"perf=0, nvclock=139 ; perf=1, nvclock=1607", 2, -7},
        {"nvclockmax=0 ; nvclockmax=-5, nvclockmax =900, nvclockmax=x ; ;", 2, -7},
        {"", 0, -7},
    };
    for (const auto &[modes, count, highest] : rows) {
        DetectionLog log;
        int max_index = -7; // Left alone unless a level has a positive highest clock.
        EXPECT_EQ(parse_nvctrl_perf_states(modes, &max_index, log).size(), count) << modes;
        EXPECT_EQ(max_index, highest) << modes;
    }
}

TEST(NvControlText, ReadsOnlyTheLoadsItKnows)
{
    // Keys must match exactly, including case: Graphics, pcie and "graphics " are passed over. An
    // entry with two equals signs is dropped, so memory stays -1, whereas video=x counts as 0.
    const std::tuple<const char *, std::array<int, 4>> rows[] = {
        {"graphics=5, memory=2, video=0, PCIe=0", {5, 2, 0, 0}},
        {"graphics=37", {37, -1, -1, -1}},
        {"", {-1, -1, -1, -1}},
        {" Graphics=9, pcie=9, video=x, memory=3=4, , graphics = 8", {-1, -1, 0, -1}},
    };
    for (const auto &[text, expected] : rows) {
        DetectionLog log;
        const GpuUtilization load = parse_nvctrl_gpu_utilization(text, log);
        EXPECT_THAT((std::array{load.graphics, load.memory, load.video, load.pcie}),
                    testing::ElementsAreArray(expected))
            << text;
    }
}

TEST(NvControlTicks, AskTheServerAnewEachTime)
{
    FakeMachine machine;
    SystemInfo system(machine.root());
    // Optional, so that the driver can appear and vanish while the same SystemInfo lives on.
    std::optional<FakeNvControl> driver;
    for (const bool present : {false, true, false}) {
        if (present) {
            driver.emplace();
            driver->gpus.append({{{NV_CTRL_PCI_BUS, 3}}, {}, {}});
            driver->screen.listSizes[NV_CTRL_BINARY_DATA_GPUS_USED_BY_XSCREEN] = 1;
        } else {
            driver.reset();
        }
        system.collect_states();
        EXPECT_EQ(system.get_gpus_states().last().entries.keys(), present ? QList{3} : QList<int>())
            << present;
    }
}
