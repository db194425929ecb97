#include "launcher/engine/benchmark_response.h"

#include "tests/support/qt_printers.h"
#include "tests/support/scripted_engine.h"

#include <QtEndian>

#include <climits>

namespace {

// Offsets in a record of two scenes.
constexpr int SCENES_COUNT = 12;
constexpr int SETTINGS_COUNT = 108;
constexpr int FIRST_NAME_LENGTH = 112;

BenchmarkResponse parseWith(int offset, qint32 value)
{
    QByteArray record = engineRecord(sampleResponse());
    qToLittleEndian(value, record.data() + offset);
    return BenchmarkResponse::parse(record);
}

} // namespace

TEST(BenchmarkResponse, ReadsEveryField)
{
    const QByteArray record = engineRecord(sampleResponse());
    EXPECT_EQ(engineRecord(BenchmarkResponse::parse(record)), record);
    EXPECT_EQ(parseWith(40, -7).score, -7);
}

TEST(BenchmarkResponse, CleansNamesAndEndsTextsAtAZeroByte)
{
    BenchmarkResponse sent;
    sent.engine_settings = {{"video:mode", "a:b"}, {QString::fromUtf16(u"ab\0cd", 5), "é"}};

    const auto settings = BenchmarkResponse::parse(engineRecord(sent)).engine_settings;
    ASSERT_EQ(settings.size(), 2);
    EXPECT_EQ(
        (QStringList{settings[0].name, settings[0].value, settings[1].name, settings[1].value}),
        (QStringList{"videomode", "a:b", "ab", "é"}));
}

TEST(BenchmarkResponse, AShortRecordKeepsWhatItHas)
{
    const QByteArray record = engineRecord(sampleResponse());
    EXPECT_EQ(BenchmarkResponse::parse(record.left(41)).score, 4321 % 256);

    for (int size = 0; size < record.size(); ++size) {
        const BenchmarkResponse response = BenchmarkResponse::parse(record.left(size));
        EXPECT_EQ(response.fps_min == 24.5f, size >= 4);
        EXPECT_EQ(response.fps_avg_per_scenes.size(), response.scenes_count);
    }
}

TEST(BenchmarkResponse, BoundsCountsAndLengths)
{
    const int size = engineRecord(sampleResponse()).size();

    EXPECT_EQ(parseWith(SCENES_COUNT, INT_MIN).scenes_count, 0);
    EXPECT_EQ(parseWith(SCENES_COUNT, INT_MAX).scenes_count, (size - 16) / 12);
    EXPECT_EQ(parseWith(SETTINGS_COUNT, -1).engine_settings.size(), 0);
    EXPECT_EQ(parseWith(SETTINGS_COUNT, INT_MAX).engine_settings.size(), (size - 112) / 8);

    for (const int length : {INT_MIN, -1, INT_MAX}) {
        const auto settings = parseWith(FIRST_NAME_LENGTH, length).engine_settings;
        ASSERT_EQ(settings.size(), 2);
        EXPECT_TRUE(settings[0].name.startsWith("Renderer"));
        EXPECT_EQ(settings[0].value + settings[1].name + settings[1].value, "");
    }
}
