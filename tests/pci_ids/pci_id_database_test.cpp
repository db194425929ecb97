#include "pci_ids/pci_id_database.h"

#include <gtest/gtest.h>

TEST(PciIdDatabase, NamesVendors)
{
    const PciIdDatabase names;
    const std::pair<int, const char *> rows[] = {
        {0x1002, "AMD"},
        {0x1022, "AMD"},
        {0x10de, "NVIDIA"},
        {0x8086, "Intel"},
        {0x1043, "ASUS"},
        {0x1462, "MSI"},
        {0x1849, "ASRock"},
        {0x1ccf, "Zoom"},
        {0x104a, "STMicroelectronics NV "},
        {0, ""},
        {-1, ""},
        {0xffff, ""},
    };
    for (const auto &[id, name] : rows)
        EXPECT_STREQ(names.vendorName(id), name) << id;
}

TEST(PciIdDatabase, NamesChipsOldAndNew)
{
    const PciIdDatabase names;
    EXPECT_STREQ(names.deviceName(0x10de, 0x0020), "NV4 [Riva TNT]");
    EXPECT_STREQ(names.deviceName(0x10de, 0x1b02), "TITAN Xp");
    EXPECT_STREQ(names.deviceName(0x10de, 0x2684), "AD102 [GeForce RTX 4090]");
    EXPECT_STREQ(names.deviceName(0x8086, 0x56a0), "DG2 [Arc A770]");
    EXPECT_EQ(std::string(names.deviceName(0x1002, 0x744c)).find("Navi 31 [Radeon RX 7900"), 0u);
}

TEST(PciIdDatabase, FindsABoardOnlyByAllFourIds)
{
    const PciIdDatabase names;
    EXPECT_STREQ(names.deviceName(0x10de, 0x06c0), "GF100 [GeForce GTX 480]");
    EXPECT_STREQ(names.deviceName(0x10de, 0x06c0, 0x10de, 0x075f), "GeForce GTX 480");
    EXPECT_STREQ(names.deviceName(0x10de, 0x06c0, 0x10de, 0x0001), "");
    EXPECT_STREQ(names.deviceName(0x10de, 0x1206, 0x10de, 0x0958), "GeForce  GTX 555");
    EXPECT_STREQ(names.deviceName(0x102b, 0x47c1, 0x102b, 0), "Solios frame grabber");
    EXPECT_STRNE(names.deviceName(0x102b, 0x47c1), "Solios frame grabber");
}

TEST(PciIdKeyHash, WeighsEachIdAndWidensWithTheSign)
{
    const PciIdKeyHash hash;
    EXPECT_EQ(hash({1, 2, 3, 4}), 15699857u + 29791 + 2 * 961 + 3 * 31 + 4);
    EXPECT_EQ(hash({-1, 0, 0, 0}), 15699857u - 29791);
}
