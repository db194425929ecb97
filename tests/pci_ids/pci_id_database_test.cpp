/*
 * Looks up vendors, chips and boards by their numeric PCI IDs and compares the names, then checks
 * the hash of the four-ID key by its arithmetic.
 */
#include "pci_ids/pci_id_database.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(PciIdDatabase, NamesVendors)
{
    const PciIdDatabase names;
    // Unknown, zero and negative IDs must give an empty string, since EXPECT_STREQ would fail on
    // null. Other names come back exactly as stored, with a trailing space or an HTML entity.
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
        {0x1565, "BIOSTAR MICROTECH INT&#39;L"},
        {0x1991, ""},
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
    const std::tuple<int, int, const char *> rows[] = {
        {0x10de, 0x0020, "NV4 [Riva TNT]"},
        {0x10de, 0x1b02, "TITAN Xp"},
        {0x1002, 0x1304, "Kaveri"},
        {0x1002, 0x1309, "Kaveri [Radeon R6/R7 Graphics]"},
        {0x1002, 0x6617, "AMD Radeon R7 240 Series"},
        {0x1002, 0x98e4, "AMD Radeon R2 Graphics"},
        {0x8086, 0x22b1,
         "Atom/Celeron/Pentium Processor x5-E8000/J3xxx/N3xxx Integrated Graphics Controller"},
        {0x10de, 0x2684, "AD102 [GeForce RTX 4090]"},
        {0x8086, 0x56a0, "DG2 [Arc A770]"},
    };
    for (const auto &[vendor, device, name] : rows) {
        EXPECT_STREQ(names.deviceName(vendor, device), name) << device;
        // EXPECT_EQ compares the pointers here, not the text: leaving out the board IDs must reach
        // the very same string as passing zeros.
        EXPECT_EQ(names.deviceName(vendor, device), names.deviceName(vendor, device, 0, 0));
    }
    // A find() result of 0 means the name starts this way; the rest of it is left open.
    EXPECT_EQ(std::string(names.deviceName(0x1002, 0x744c)).find("Navi 31 [Radeon RX 7900"), 0u);
}

TEST(PciIdDatabase, FindsABoardOnlyByAllFourIds)
{
    const PciIdDatabase names;
    EXPECT_STREQ(names.deviceName(0x10de, 0x06c0), "GF100 [GeForce GTX 480]");
    EXPECT_STREQ(names.deviceName(0x10de, 0x06c0, 0x10de, 0x075f), "GeForce GTX 480");
    // An unknown board gives an empty string and does not fall back to the name of its chip.
    EXPECT_STREQ(names.deviceName(0x10de, 0x06c0, 0x10de, 0x0001), "");
    EXPECT_STREQ(names.deviceName(0x10de, 0x1206, 0x10de, 0x0958), "GeForce  GTX 555");
    EXPECT_STREQ(names.deviceName(0x1002, 0x4966, 0x174b, 0x7192),
                 "RV250 If [Radeon 9000 &#34;Atlantis&#34;]");
    EXPECT_STREQ(names.deviceName(0x1002, 0x1313, 0x174b, 0x1001), "PURE Fusion Mini");
    EXPECT_STREQ(names.deviceName(0x10de, 0x1140, 0x1b50, 0x5530), "GeForce 820M");
    // A board ID of 0 still names a board when its vendor is not 0.
    EXPECT_STREQ(names.deviceName(0x102b, 0x47c1, 0x102b, 0), "Solios frame grabber");
    EXPECT_STRNE(names.deviceName(0x102b, 0x47c1), "Solios frame grabber");
}

TEST(PciIdKeyHash, WeighsEachIdAndWidensWithTheSign)
{
    const PciIdKeyHash hash;
    // The weights are powers of 31, and 15699857 is 17 * 31^4. The sum here is 15731667.
    EXPECT_EQ(hash({1, 2, 3, 4}), 15699857u + 29791 + 2 * 961 + 3 * 31 + 4);
    // The -1 must take away one weight, giving 15670066, which a 64-bit hash would miss if it
    // widened -1 to 4294967295.
    EXPECT_EQ(hash({-1, 0, 0, 0}), 15699857u - 29791);
    EXPECT_EQ(hash({0, 0, 0, -1}), 15699857u - 1);
}
