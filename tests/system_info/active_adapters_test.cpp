/*
 * Tests determine_active_adapters(), which marks each GPU of an inventory as active (1), not
 * active (0) or undecided (-1). The helpers build GPUs with just the readings that a case needs;
 * decide() puts them in the inventory, runs the function and returns the marks in key order.
 * Inventory and log last for the whole test, so the crossfire mode and earlier log entries carry
 * over from one call to the next.
 */
#include "system_info/active_adapters.h"

#include "tests/system_info/machine_test.h"

using testing::ElementsAre;

namespace {

Gpu loaded(int peakLoad, Gpu::Type type = Gpu::Discrete)
{
    Gpu gpu;
    gpu.chip_vendor = "Maker";
    gpu.chip_name = "Chip";
    gpu.utilization_max = peakLoad;
    gpu.type = type;
    return gpu;
}

// A load of 15 decides nothing by itself, so the temperatures have to. The snapshot numbers tell
// which extreme came first.
Gpu warmed(float rise, int coolestSnapshot, int hottestSnapshot)
{
    Gpu gpu = loaded(15);
    gpu.temperature_min = 60;
    gpu.temperature_max = 60 + rise;
    gpu.temperature_min_snapshot = coolestSnapshot;
    gpu.temperature_max_snapshot = hottestSnapshot;
    return gpu;
}

class ActiveAdapters : public testing::Test
{
protected:
    std::vector<int> decide(const QVector<Gpu> &gpus, Platform::Chassis chassis = Platform::Desktop)
    {
        inventory.gpus.clear();
        // Keys count up from 0, so the marks come back in the order of the arguments.
        for (const Gpu &gpu : gpus)
            inventory.gpus.insert(inventory.gpus.size(), gpu);
        determine_active_adapters(
            inventory, [chassis] { return chassis; }, log);

        std::vector<int> active;
        for (const Gpu &gpu : inventory.gpus)
            active.push_back(gpu.is_active);
        return active;
    }

    GpuInventory inventory;
    DetectionLog log;
};

} // namespace

TEST_F(ActiveAdapters, GoesByThePeakLoad)
{
    // A lone GPU is active even without a reading. Among several, 14 is too little, 16 is enough
    // and 15 stays open.
    EXPECT_THAT(decide({loaded(-1)}), ElementsAre(1));
    EXPECT_THAT(decide({loaded(-1), loaded(14), loaded(15), loaded(16)}), ElementsAre(0, 0, -1, 1));
}

TEST_F(ActiveAdapters, LetsWarmingOrClocksSettleADoubtfulLoad)
{
    Gpu clocking = loaded(15);
    clocking.gpu_clock_min_mhz = 300;
    clocking.gpu_clock_max_mhz = 900;
    // A rise of 2.5 counts because the coolest snapshot came first. A rise of 3 in the reverse
    // order does not, nor does one of 2. The last GPU is settled by its clocks, 900 - 300 = 600.
    EXPECT_THAT(decide({warmed(2.5, 1, 4), warmed(3, 4, 1), warmed(2, 1, 4), clocking}),
                ElementsAre(1, 0, 0, 1));
    EXPECT_THAT(log.entries(), testing::IsSupersetOf({"    Temperatures diff: 2.5 Is heats up: 1",
                                                      "    Gpu clocks diff: 600"}));
}

TEST_F(ActiveAdapters, TakesBothOfALinkedPairButNotThree)
{
    Gpu ruledOut = loaded(99);
    ruledOut.is_active = 0;
    inventory.crossfire_mode = 1;
    // The link makes the unloaded partner active too, but neither one that was already marked 0
    // nor the others in a group of three.
    EXPECT_THAT(decide({loaded(99), loaded(0)}), ElementsAre(1, 1));
    EXPECT_THAT(decide({loaded(99), ruledOut}), ElementsAre(1, 0));
    EXPECT_THAT(decide({loaded(99), loaded(0), loaded(0)}), ElementsAre(1, 0, 0));
}

TEST_F(ActiveAdapters, TrustsConnectedDisplaysOnlyOutsideNotebooks)
{
    Gpu connected = loaded(15);
    connected.connected_displays = 1;
    EXPECT_THAT(decide({connected, loaded(15)}), ElementsAre(1, -1));
    EXPECT_THAT(decide({connected, loaded(15)}, Platform::Notebook), ElementsAre(-1, -1));
    // A GPU that works by its load leaves the connected one undecided.
    EXPECT_THAT(decide({connected, loaded(99)}), ElementsAre(-1, 1));
}

TEST_F(ActiveAdapters, TakesTheIntegratedOneOnlyWhenNoOtherWorks)
{
    EXPECT_THAT(decide({loaded(50, Gpu::Integrated), loaded(99)}), ElementsAre(0, 1));
    EXPECT_EQ(log.entries().last(), "  Set not active to integrated gpu Maker Chip");
    EXPECT_THAT(decide({loaded(50, Gpu::Integrated), loaded(0)}), ElementsAre(1, 0));
    // With no load anywhere, the integrated GPU is still the one chosen.
    EXPECT_THAT(decide({loaded(0, Gpu::Integrated), loaded(0)}), ElementsAre(1, 0));
    EXPECT_EQ(log.entries().last(), "  Set integrated gpu Maker Chip as active");
    // These GPUs already carry the marks of the run before, which must not change the result.
    EXPECT_THAT(decide(inventory.gpus.values().toVector()), ElementsAre(1, 0)) << "a second time";
}

TEST_F(ActiveAdapters, AsksForThePlatformOnlyBetweenTheTwoCounts)
{
    // Writes to the same log, so that its place among the entries shows when the platform was
    // asked for.
    const auto chassis = [this] {
        log("-- detect_platform --");
        return Platform::Desktop;
    };
    inventory.gpus = {{1, loaded(99)}};
    determine_active_adapters(inventory, chassis, log);
    EXPECT_EQ(log.entries(), QStringList({"-- Determine active adapters --", "Gpus count: 1"}));

    inventory.gpus = {{1, loaded(99)}, {2, loaded(0)}};
    determine_active_adapters(inventory, chassis, log);
    // The first two entries are still those of the run with one GPU.
    EXPECT_THAT(log.entries().mid(2),
                ElementsAre("-- Determine active adapters --", "Gpus count: 2", "  Gpu Maker Chip",
                            "    Max GPU utilization: 99", "    Is active: 1", "  Gpu Maker Chip",
                            "    Max GPU utilization: 0",
                            "  Active discrete: 1. Active integrated: 0", "-- detect_platform --",
                            "  Active discrete: 1. Active integrated: 0"));
}
