/*
 * Tests get_amd_adl_gpu_info() against a FakeAdl, which is given adapters and an answer for each
 * entry point and adapter. A test sets these up, runs detect() directly or through readings(), and
 * checks the inventory, the log or the list of calls. Answers may be replaced between two runs to
 * show what a single change does. The answers are raw records of ints and text, so the position of
 * each number matters.
 */
#include "system_info/gpu/adl.h"

#include "tests/support/hardware/fake_adl.h"
#include "tests/system_info/machine_test.h"

using testing::ElementsAre;

namespace {

constexpr auto ints = FakeAdl::ints;
constexpr auto text = FakeAdl::text;

class AmdLibrary : public MachineTest
{
protected:
    GpuInventory detect()
    {
        GpuInventory inventory;
        get_amd_adl_gpu_info(inventory, log);
        return inventory;
    }

    /// The highest and the current GPU and memory clocks, the load and the temperature.
    std::array<float, 6> readings()
    {
        // GPUs are keyed by bus, and addCard() uses bus 1 unless told otherwise. A card without
        // any readings gives 0, 0, 0, 0, -1, 0.
        const Gpu gpu = detect().gpus.value(1);
        return {float(gpu.base_gpu_clock_mhz),    float(gpu.base_memory_clock_mhz),
                float(gpu.current_gpu_clock_mhz), float(gpu.current_memory_clock_mhz),
                float(gpu.utilization),           gpu.temperature};
    }
};

int addCard(FakeAdl &adl, int overdriveVersion, int bus = 1)
{
    // The vendor is 1002 in decimal here and 0x1002 for the integrated GPU below; both have to
    // count as AMD.
    const int card = adl.addAdapter(bus, 1002, "AMD Radeon (TM) R9 290");
    adl.answer("ADL_Overdrive_Caps", card, ints({overdriveVersion}));
    return card;
}

void answerOverdrive6(FakeAdl &adl, int card)
{
    // After the level count and two more numbers come pairs of GPU and memory clock. Clocks are in
    // hundredths of a MHz and cut, not rounded: 94700 gives 947 and 90099 gives 900. The
    // temperature is in thousandths of a degree.
    adl.answer("ADL_Overdrive6_StateInfo_Get", card, ints({2, 0, 0, 30000, 15000, 94700, 125000}));
    adl.answer("ADL_Overdrive6_CurrentStatus_Get", card,
               ints({90099, 120000, 88, 1, 8000, 8, 16, 0, 0}));
    adl.answer("ADL_Overdrive6_Temperature_Get", card, ints({94000}));
}

} // namespace

TEST_F(AmdLibrary, MakesOneRecordForEachAmdCard)
{
    FakeAdl adl;
    // Two adapters on the same bus have to end up as one record.
    const int card = addCard(adl, 3);
    addCard(adl, 3);
    adl.addAdapter(2, 0x10de, "Other");
    const int apu =
        adl.addAdapter(0, 0x1002, QByteArray("AMD Radeon R7 Graphics").leftJustified(256));
    adl.answer("ADL_Graphics_Versions_Get", FakeAdl::NO_ADAPTER,
               text("15.20.3-150715a-184226E") + text("15.7") + text(""));
    // The size is a 64-bit number with its low half first, so {0, 1} is 2^32 bytes or 4096 MB.
    adl.answer("ADL_Adapter_MemoryInfo_Get", card, ints({0, 1}) + text("GDDR5") + ints({320, 0}));
    // Though this answer comes with -1, its size is expected in the record, 2^30 bytes or 1024 MB,
    // while the memory type stays empty.
    adl.answer("ADL_Adapter_MemoryInfo_Get", apu, ints({1 << 30, 0}) + text("DDR3"), -1);

    const GpuInventory found = detect();
    ASSERT_THAT(found.gpus.keys(), ElementsAre(0, 1));
    EXPECT_EQ(found.gpus[1].chip_name, "Radeon  R9 290");
    EXPECT_EQ(found.gpus[1].driver_version, "15.20.3-150715");
    EXPECT_EQ(found.gpus[1].type, Gpu::Discrete);
    EXPECT_EQ(found.gpus[1].memory_type, "GDDR5");
    EXPECT_EQ(found.gpus[0].chip_name, "Radeon R7 Graphics") << "from a text without terminator";
    EXPECT_EQ(found.gpus[0].type, Gpu::Integrated);
    EXPECT_EQ(found.gpus[0].vram_mb, 1024);
    EXPECT_EQ(found.gpus[0].memory_type, "");
    // The discrete card's memory alone; together with the integrated GPU's it would be 5120.
    EXPECT_EQ(found.available_vram_amount, 4096);

    // Four adapters but two calls, one for each record. Overdrive version 3 leads to no further
    // Overdrive calls.
    EXPECT_EQ(adl.calls.filter("Overdrive"),
              QStringList({"ADL_Overdrive_Caps", "ADL_Overdrive_Caps"}));
    EXPECT_EQ(adl.calls.last(), "ADL_Main_Control_Destroy");
    // Adapters count from 0, and 4318 is 0x10de in decimal.
    EXPECT_THAT(logged(), HasLines("   Adapter #2 4318 skipped. Not AMD"));
    EXPECT_THAT(logged(), HasLines(R"(    iAdapterIndex:    10
    strUDID:          udid
    iBusNumber:       1
    iDeviceNumber:    4
    iFunctionNumber:  5
    iVendorID:        1002
    strAdapterName:   AMD Radeon (TM) R9 290
    strDisplayName:   :0.0
    iPresent:         1
    iXScreenNum:      6
    iDrvIndex:        7)"));
}

TEST_F(AmdLibrary, ReadsOverdrive5)
{
    FakeAdl adl;
    const int card = addCard(adl, 5);
    // The leading 2 is the number of performance levels. The next answer holds a 0 and then two
    // levels of three numbers, the last of which gives the highest clocks: 92500 and 137500 become
    // 925 and 1375.
    adl.answerSized("ADL_Overdrive5_ODParameters_Get", card,
                    ints({2, 1, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    adl.answerSized("ADL_Overdrive5_ODPerformanceLevels_Get", card,
                    ints({0, 30000, 15000, 850, 92500, 137500, 1170}));
    adl.answerSized("ADL_Overdrive5_CurrentActivity_Get", card,
                    ints({50100, 137000, 950, 42, 1, 5000, 8, 16, 0}));
    // Cut to whole degrees: 45900 gives 45.
    adl.answerSized("ADL_Overdrive5_Temperature_Get", card, ints({45900}));

    EXPECT_THAT(readings(), ElementsAre(925, 1375, 501, 1370, 42, 45));
    EXPECT_THAT(logged(), HasLines("   sMemoryClock:                max = 5, min = 4, step = 6"));
    EXPECT_THAT(logged(), HasLines("      iEngineClock = 925, iMemoryClock = 1375, iVddc = 1170"));
}

TEST_F(AmdLibrary, ReadsOverdrive6WithinItsRecord)
{
    FakeAdl adl;
    const int card = addCard(adl, 6);
    answerOverdrive6(adl, card);
    EXPECT_THAT(readings(), ElementsAre(947, 1250, 900, 1200, 88, 94));

    // Claims a million levels with none behind the count. The highest clocks fall to 0 and the
    // other readings stay.
    adl.answer("ADL_Overdrive6_StateInfo_Get", card, ints({1'000'000}));
    EXPECT_THAT(readings(), ElementsAre(0, 0, 900, 1200, 88, 94));
}

TEST_F(AmdLibrary, ReadsOverdriveN)
{
    FakeAdl adl;
    const int card = addCard(adl, 7);
    adl.answer("ADL2_OverdriveN_PerformanceStatus_Get", card,
               ints({120000, 175000, 0, 0, 0, 0, 97}));
    adl.answer("ADL2_OverdriveN_Temperature_Get", card, ints({71000}));
    EXPECT_THAT(readings(), ElementsAre(0, 0, 0, 0, -1, 0)) << "not without the capabilities";

    adl.answer("ADL2_OverdriveN_Capabilities_Get", card, ints({3, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}));
    // After two leading numbers, each level is a clock, a voltage and a flag, and only levels with
    // the flag set count. The highest GPU clock is therefore 1266 and not 1400.
    adl.answerSized("ADL2_OverdriveN_SystemClocks_Get", card,
                    ints({1, 3, 30000, 800, 1, 126600, 1100, 1, 140000, 1150, 0}));
    // No level has its flag set, so the highest memory clock falls back to the current one, 1750.
    adl.answerSized("ADL2_OverdriveN_MemoryClocks_Get", card,
                    ints({1, 3, 30000, 800, 0, 200000, 900, 0, 0, 0, 0}));
    EXPECT_THAT(readings(), ElementsAre(1266, 1750, 1200, 1750, 97, 71));
    EXPECT_THAT(logged(), HasLines("    sMemoryClockRange:                 mode = 1, min = 2, max "
                                   "= 3, step = 4, default = 5"));
    EXPECT_THAT(logged(), HasLines("    iGPUActivityPercent:            97"));

    // With a negative level count both highest clocks fall back to the current ones.
    adl.answer("ADL2_OverdriveN_Capabilities_Get", card, ints({-5}));
    EXPECT_THAT(readings(), ElementsAre(1200, 1750, 1200, 1750, 97, 71));
}

TEST_F(AmdLibrary, FindsCrossfireByAnActiveCombination)
{
    FakeAdl adl;
    const int first = addCard(adl, 3, 1);
    addCard(adl, 3, 2);
    // Claims 9 linked adapters but names three; the log may list no more than those.
    adl.answer("ADL_Adapter_Crossfire_Caps", first, ints({9, 11, 12, 13}));
    // The second of the three numbers decides: 0 here means no active link, and 1 further down
    // means one.
    adl.answer("ADL_Adapter_Crossfire_Get", first, ints({0, 0, 1}));
    EXPECT_EQ(detect().crossfire_mode, 0);
    EXPECT_THAT(logged(), HasLines("    iNumLinkAdapter: 9\n    iAdaptLink: 11 12 13 "));

    // Forgets the first run, so that the count at the end covers the second alone. There the first
    // card's active link spares the second card the question.
    adl.calls.clear();
    adl.answer("ADL_Adapter_Crossfire_Get", first, ints({0, 1, 1}));
    const GpuInventory found = detect();
    EXPECT_EQ(found.crossfire_mode, 1);
    EXPECT_EQ(found.gpus[1].is_active, 1);
    EXPECT_EQ(found.gpus[2].is_active, -1);
    EXPECT_EQ(adl.calls.count("ADL_Adapter_Crossfire_Caps"), 1);
}

TEST_F(AmdLibrary, InfersCrossfireFromOneWorkingCardAmongSeveral)
{
    FakeAdl adl;
    // Without adapters the mode stays unknown, -1.
    EXPECT_EQ(detect().crossfire_mode, -1);

    const int first = addCard(adl, 6, 1);
    answerOverdrive6(adl, first);
    adl.answer("ADL_Adapter_Active_Get", first, ints({1}));
    EXPECT_EQ(detect().crossfire_mode, 0);

    const int second = addCard(adl, 6, 2);
    // One card reports itself active and the other does not, which is taken for a linked pair.
    // Once both are active, the mode is 0 again.
    EXPECT_EQ(detect().crossfire_mode, 1);

    adl.answer("ADL_Adapter_Active_Get", second, ints({1}));
    EXPECT_EQ(detect().crossfire_mode, 0);
}

TEST_F(AmdLibrary, GoesOnWithoutAMissingEntryPoint)
{
    FakeAdl adl("partial");
    answerOverdrive6(adl, addCard(adl, 6));
    // Without the status function the current clocks stay 0 and the load -1, while the other calls
    // still give their values.
    EXPECT_THAT(readings(), ElementsAre(947, 1250, 0, 0, -1, 94));
    EXPECT_THAT(logged(), HasLines("  ADL_Main_Control_Destroy not found\n"
                                   "  ADL_Overdrive6_CurrentStatus_Get not found\n"
                                   "  ADL_Main_Control_Create result code: 0"));
}

TEST_F(AmdLibrary, ClosesALibraryThatCannotStart)
{
    for (const char *variant : {"complete", "unusable"}) {
        {
            FakeAdl adl(variant);
            addCard(adl, 6);
            adl.answer("ADL_Main_Control_Create", FakeAdl::NO_ADAPTER, {}, -1);
            EXPECT_TRUE(detect().gpus.isEmpty());
            // Each() also holds for an empty list, so a variant in which nothing is called passes
            // too.
            EXPECT_THAT(adl.calls, testing::Each("ADL_Main_Control_Create"));
            EXPECT_EQ(log.entries().last(), "  Loading dll fails");
        }
        // Asked only after the FakeAdl has left its block.
        EXPECT_FALSE(FakeAdl::isLoaded()) << variant;
    }
}
