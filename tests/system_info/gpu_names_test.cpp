/*
 * Runs raw adapter names and vendor ids through table rows and compares the outcome. The name
 * functions form a chain: the cleaned string goes into the parser, which shortens it in place and
 * fills in the codename. The classifiers likewise change one Gpu in turn.
 */
#include "system_info/gpu/gpu_names.h"

#include "system_info/detection_log.h"
#include "tests/support/qt_printers.h"

TEST(GpuNames, CleansAndSplits)
{
    // A bracketed name wins and the text before it becomes the codename; "GP106 [GeForce GTX 1060
    // 6GB]" loses its memory size but keeps the blank before it.
    const std::tuple<const char *, const char *, const char *> rows[] = {
        {"GP106 [GeForce GTX 1060 6GB]", "GeForce GTX 1060 ", "GP106"},
        {"Tahiti PRO [Radeon HD 7950/8950 OEM / R9 280] (Secondary)",
         "Radeon HD 7950/8950 OEM / R9 280", "Tahiti PRO"},
        {"AMD Radeon(TM) RX 480 8GB", "Radeon RX 480", ""},
        {"NVIDIA", "", ""},
    };
    DetectionLog log;
    for (const auto &[raw, expectedName, expectedCodename] : rows) {
        QString name = clean_gpu_name(raw);
        QString codename;
        EXPECT_EQ(parse_gpu_device_name(name, codename, log), *expectedCodename != '\0') << raw;
        EXPECT_EQ(name, expectedName);
        EXPECT_EQ(codename, expectedCodename);
    }
}

TEST(GpuNames, CreditsMobileAndIntegratedPartsToTheChipMaker)
{
    const struct
    {
        int vendor;
        const char *name;
        const char *codename;
        int mobile;
        const char *boardVendor;
    } rows[] = {
        {0x10de, "GeForce GTX 1060 Mobile", "GP106M", 1, "NVIDIA"},
        {0x10de, "GeForce GTX 980", "GM204", 1, "NVIDIA"},
        {0x10de, "GeForce GTX 1080 Mobile", "GP104", 0, "Board maker"},
        {0x10de, "", "GM", 0, "Board maker"},
        {0x1002, "Radeon HD 7970M", "Wimbledon", 1, "AMD"},
        {0x1022, "Mobility Radeon X300", "", 1, "AMD"},
        {0x1002, "Radeon R7 Graphics", "Kaveri", 0, "AMD"},
        {0x1002, "Radeon HD 7660D", "Trinity", 0, "AMD"},
        {0x1002, "Radeon HD 7970", "GM", 0, "Board maker"},
        {0x102b, "Mobile", "GM204M", 0, "Board maker"},
    };
    DetectionLog log;
    for (const auto &row : rows) {
        Gpu gpu;
        gpu.chip_vendor_id = row.vendor;
        gpu.chip_name = row.name;
        gpu.chip_codename = row.codename;
        // A neutral value, so a row that expects it back shows that the field was left alone.
        gpu.device_vendor = "Board maker";
        classify_mobile(gpu, log);
        // The 0x1022 row skips this step, so its "AMD" must come from classify_mobile.
        if (row.vendor == 0x1002)
            classify_amd_type(gpu, log);
        EXPECT_EQ(gpu.is_mobile, row.mobile) << row.name;
        EXPECT_EQ(gpu.device_vendor, row.boardVendor) << row.name;
    }
}
