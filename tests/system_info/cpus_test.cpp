/*
 * Tests detect_cpus(), which groups the blocks of cpuinfo into packages and fills in their names,
 * clocks and temperatures. The tests write files below the root of a made-up machine and compare
 * what is detected there; topology() makes such a file from pairs of ids and shortens the result
 * to text. Only the last test reads the running system.
 */
#include "system_info/host/cpus.h"

#include "tests/system_info/machine_test.h"

using testing::ElementsAre;

namespace {

// Stands for an id whose line is left out of the block.
constexpr int NONE = -1;

struct Block
{
    int physicalId;
    int coreId;
};

class Cpus : public MachineTest
{
protected:
    QVector<Cpu> detect(const QString &cpuinfo)
    {
        machine.write("/proc/cpuinfo", cpuinfo);
        return detect_cpus(files, {}, log);
    }

    /// "physical/logical" for each package.
    QString topology(const QVector<Block> &blocks)
    {
        QString cpuinfo;
        for (int i = 0; i < blocks.size(); ++i) {
            cpuinfo += QString("processor\t: %1\n").arg(i);
            if (blocks[i].physicalId != NONE)
                cpuinfo += QString("physical id\t: %1\n").arg(blocks[i].physicalId);
            if (blocks[i].coreId != NONE)
                cpuinfo += QString("core id\t\t: %1\n").arg(blocks[i].coreId);
            // The counts made from core ids never reach 7 here, so a 7 in a result must come from
            // this line.
            cpuinfo += "cpu cores\t: 7\n\n";
        }
        QStringList packages;
        for (const Cpu &cpu : detect(cpuinfo))
            packages += QString("%1/%2").arg(cpu.physical_cores_count).arg(cpu.logical_cores_count);
        return packages.join(' ');
    }
};

} // namespace

TEST_F(Cpus, GroupsBlocksIntoPackages)
{
    // Packages come in order of first appearance. Package 1 has the cores 0 and 1 in three blocks,
    // hence 2/3, and package 0 has one core in two.
    EXPECT_EQ(topology({{1, 0}, {0, 0}, {1, 1}, {0, 0}, {1, 0}}), "2/3 1/2") << "interleaved";
    EXPECT_EQ(topology({{0, 0}, {0, 0}, {0, 8}, {0, 31}}), "3/4") << "gaps in the core ids";
    EXPECT_EQ(topology({{0, 0}, {256, 0}, {256, 256}}), "1/1 2/2") << "ids beyond a byte";
    // Without physical ids, a core id after the highest one seen starts over, so 0, 1, 0, 1 makes
    // two packages. Without core ids too, everything is one package and the core count comes from
    // the "cpu cores" line.
    EXPECT_EQ(topology({{NONE, 0}, {NONE, 1}, {NONE, 0}, {NONE, 1}}), "2/2 2/2");
    EXPECT_EQ(topology({{NONE, NONE}, {NONE, NONE}, {NONE, NONE}}), "7/3");
}

TEST_F(Cpus, TakesNameAndBaseClockFromTheModelName)
{
    // A clock after "@" is dropped from the name, while one without it stays; both give the base
    // clock. A number too large to hold gives 0.
    const std::tuple<const char *, const char *, int> rows[] = {
        {"Intel(R) Core(TM) i7-4770 CPU @ 3.40GHz", "Core i7-4770", 3400},
        {"Intel(R) Xeon(R) CPU           L5640  @ 2.27GHz", "Xeon L5640", 2270},
        {"Intel(R) Pentium(R) 4 CPU 1500MHz", "Pentium 4 1500MHz", 1500},
        {"AMD Athlon(tm) 64 X2 Dual Core Processor 3800+", "Athlon 64 X2 Dual Core Processor 3800+",
         0},
        {"Garbled 99999999999GHz", "Garbled 99999999999GHz", 0},
    };
    for (const auto &[model, name, mhz] : rows) {
        const auto cpus = detect(QString("processor : 0\nmodel name : %1\n").arg(model));
        ASSERT_EQ(cpus.size(), 1);
        EXPECT_EQ(cpus[0].logical_cores_count, 1) << model;
        EXPECT_EQ(cpus[0].name, name);
        EXPECT_EQ(cpus[0].base_clock_mhz, mhz) << model;
    }
}

TEST_F(Cpus, ReadsVendorAndClocksOfEachPackage)
{
    // In kHz, and preferred to the scaling limit: 3900999 gives 3900, not 1000. Processor 300 has
    // only the scaling limit, so that one is used.
    machine.write("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "3900999\n");
    machine.write("/sys/devices/system/cpu/cpu0/cpufreq/scaling_max_freq", "1000000\n");
    machine.write("/sys/devices/system/cpu/cpu300/cpufreq/scaling_max_freq", "2800000\n");
    // The first clock stands before any processor and must not count. The one of 1e30 is out of
    // range and gives 0.
    const auto cpus =
        detect("cpu MHz : 1\n"
               "processor : 0\nvendor_id : AuthenticAMD\ncpu MHz : 3599.6\nphysical id : 0\n"
               "processor : 1\ncpu MHz : 2001.4\nphysical id : 0\n"
               "processor : 300\nvendor_id : Other\ncpu MHz : 1e30\nphysical id : 1");
    ASSERT_EQ(cpus.size(), 2);
    EXPECT_EQ(cpus[0].vendor, "AMD");
    EXPECT_THAT(cpus[0].cores_frequencies, ElementsAre(3600, 2001));
    // The mean of the two clocks is 2800.5, which rounds up.
    EXPECT_EQ(cpus[0].current_clock_mhz, 2801);
    EXPECT_EQ(cpus[0].max_frequency_mhz, 3900);
    EXPECT_EQ(cpus[1].vendor, "Other");
    EXPECT_EQ(cpus[1].current_clock_mhz, 0);
    EXPECT_EQ(cpus[1].max_frequency_mhz, 2800);
}

TEST_F(Cpus, TakesTemperaturesInNumericOrder)
{
    machine.write("/proc/cpuinfo",
                  "processor : 0\nphysical id : 0\nprocessor : 1\nphysical id : 1\n");
    // Sorted as text, hwmon10 would come before hwmon9 and temp10 before temp2, which would give
    // the readings to the wrong package or core.
    machine.write("/sys/class/hwmon/hwmon9/name", "coretemp\n");
    machine.write("/sys/class/hwmon/hwmon9/temp1_input", "51000\n");
    machine.write("/sys/class/hwmon/hwmon9/temp1_max", "90000\n");
    // Small numbers are taken as whole degrees, so 42 stays 42 while 43500 becomes 43.5.
    machine.write("/sys/class/hwmon/hwmon9/temp2_input", "42\n");
    machine.write("/sys/class/hwmon/hwmon9/temp10_input", "43500\n");
    machine.write("/sys/class/hwmon/hwmon10/name", "coretemp\n");

    const auto cpus = SystemInfo(machine.root()).get_cpus();
    ASSERT_EQ(cpus.size(), 2);
    EXPECT_EQ(cpus[0].temperature, 51);
    EXPECT_THAT(cpus[0].cores_temperatures, ElementsAre(42, 43.5));
    EXPECT_EQ(cpus[1].temperature, 0);
    EXPECT_THAT(cpus[1].cores_temperatures, ElementsAre());
}

TEST_F(Cpus, ReadsTheKernelsOwnFileThoughItHasNoSize)
{
    // Files in /proc report a size of 0, so a reader that goes by the size would find no text and
    // no CPU.
    const auto cpus = detect_cpus(SystemFiles("/"), {}, log);
    ASSERT_FALSE(cpus.isEmpty());
    EXPECT_FALSE(cpus[0].name.isEmpty());
}
