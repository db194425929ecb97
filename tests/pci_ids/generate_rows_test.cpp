/*
 * Runs the generate_rows.py script on a small ID list and an overrides file, both written to a
 * temporary folder, then compares the two .inc files it leaves there or checks its exit code.
 */
#include "tests/support/files.h"
#include "tests/support/qt_printers.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

const QByteArray REPOSITORY = R"(# A comment
1002  Advanced Micro Devices, Inc. [AMD/ATI]
	6798  Tahiti XT [Radeon HD 7970]
		0000 0000  Not the chip
# 		1787 0001  Commented out
		1787 201c  IceQ X² "Turbo"
1022  Second Co., Ltd. (Wrong ID)
	0001  Replaced
102b  Müller GmbH & Co. KG
	0001  Chip
10de  Costco
	0001  Chip
1814  Network Corp.
	0301  Wireless
18ca  Fifth
	0001  Chip
8086  Sixth
	0001  Chip
C 03  Display controller
	0002  Not a chip
)";

class GenerateRows : public testing::Test
{
protected:
    // execute() returns -2 if the script cannot start and -1 if it crashes, so expecting exactly 1
    // rules out both.
    int generate(const QByteArray &repository, const QByteArray &overrides)
    {
        writeFile(folder.filePath("pci.ids"), repository);
        writeFile(folder.filePath("overrides"), overrides);
        return QProcess::execute(
            GLIMMERSTRAND_SOURCE_DIR "/pci_ids/generate_rows.py",
            {folder.filePath("pci.ids"), folder.filePath("overrides"), folder.path()});
    }

    const QTemporaryDir folder;
};

} // namespace

TEST_F(GenerateRows, ShortensEscapesAndLetsOverridesWin)
{
    ASSERT_EQ(generate(REPOSITORY, "8086 \"Intel \"\n1022 0001 0000 0000 \"Override\"\n"), 0);
    EXPECT_EQ(readFile(folder.filePath("vendor_rows.inc")), R"({0x1002, "Advanced Micro Devices"},
{0x1022, "Second"},
{0x102b, "Muller"},
{0x10de, "Costco"},
{0x1814, "Network"},
{0x18ca, "Fifth"},
{0x8086, "Intel "},
)");
    // Vendor 1814 has a vendor row but no device row.
    EXPECT_EQ(readFile(folder.filePath("device_rows.inc")),
              R"({{0x1002, 0x6798, 0x0000, 0x0000}, "Tahiti XT [Radeon HD 7970]"},
{{0x1002, 0x6798, 0x1787, 0x201c}, "IceQ X2 \"Turbo\""},
{{0x1022, 0x0001, 0x0000, 0x0000}, "Override"},
{{0x102b, 0x0001, 0x0000, 0x0000}, "Chip"},
{{0x10de, 0x0001, 0x0000, 0x0000}, "Chip"},
{{0x18ca, 0x0001, 0x0000, 0x0000}, "Chip"},
{{0x8086, 0x0001, 0x0000, 0x0000}, "Chip"},
)");
}

TEST_F(GenerateRows, FailsOnBadInput)
{
    // The cut falls inside the line of vendor 1022.
    EXPECT_EQ(generate(REPOSITORY.left(200), ""), 1);
    EXPECT_EQ(generate(REPOSITORY, "1002 6798 \"Two ids\"\n"), 1);
    // The list has chip 6798 but no 6799.
    EXPECT_EQ(generate(REPOSITORY, "1002 6799 1787 0001 \"Board without its chip\"\n"), 1);
    EXPECT_EQ(generate(REPOSITORY, "1814 0301 0000 0000 \"Not a chip maker's\"\n"), 1);
}
