/*
 * Checks how the Velmora vector manages its room, and that a bad index in a vector or string is
 * reported on stderr while the program goes on.
 */
#include "stand_ins/velmora/string.h"
#include "stand_ins/velmora/vector.h"

#include <gmock/gmock.h>

using Velmora::String;

TEST(VelmoraContainers, RoomIsExactWhenAskedForAndGrowsByHalf)
{
    Velmora::Vector<String> vector;
    vector.reserve(3);
    for (const char *text : {"a", "b", "c"})
        vector.append(text);
    EXPECT_EQ(vector.capacity(), 3);

    // The argument refers to an element inside the vector, which is full, so its value must
    // survive the move to larger storage.
    vector.insert(1, vector[2]);
    EXPECT_STREQ(vector[1].c_str(), "c");
    EXPECT_EQ(vector.capacity(), 7);

    vector.clear();
    // Neither clear() nor a smaller reserve() gives room back.
    vector.reserve(2);
    EXPECT_EQ(vector.capacity(), 7);
}

TEST(VelmoraContainers, ABadIndexIsReportedAndTouchesNothing)
{
    String text = "ab";
    Velmora::Vector<String> vector;

    testing::internal::CaptureStderr();
    text[2] = 'x';
    vector[-1] = "x";
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex(
            ".*string.cpp:[0-9]+: Assertion: '.*Velmora::String::operator....: bad index.'\n"
            ".*vector.h:[0-9]+: Assertion: '.*Velmora::Vector::operator....: bad index.'\n"));
    EXPECT_STREQ(text.c_str(), "ab");
    EXPECT_EQ(vector.count(), 0);
}
