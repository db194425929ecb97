/*
 * Pins down how the tool's own number readers treat odd text: they take the longest valid
 * beginning and ignore the rest. The tables pair a text with its exact result, and the lines after
 * them cover what a plain comparison would miss.
 */
#include "glimmerstrand_cli/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(CliNumbers, Integers)
{
    // Spaces and tabs are skipped but a line break is not. A base prefix counts only right after
    // the sign, and a leading 0 alone doesn't mean octal. Too large a number wraps around at 2^32:
    // 4294967295 becomes -1.
    const std::pair<const char *, int> cases[] = {
        {"  +12abc", 12},
        {"\t 42", 42},
        {"\n42", 0},
        {"- 5", 0},
        {"+-5", 0},
        {"--5", 0},
        {"12 34", 12},
        {"", 0},
        {"1.5", 1},
        {"0755", 755},
        {"00x5", 0},
        {"0x1F", 31},
        {"0X7f", 127},
        {"-0b101", -5},
        {"-0x10", -16},
        {"0B112", 3},
        {"0O17", 15},
        {"0o18", 1},
        {"0x", 0},
        {"0xg", 0},
        {"0b2", 0},
        {"0o8", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MIN},
        {"-2147483648", INT_MIN},
        {"4294967295", -1},
        {"4294967296", 0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(_atoi(text), value) << text;
}

TEST(CliNumbers, Decimals)
{
    // 3 * 0.1 is 0.30000000000000004 and not the double nearest to 0.3; the exact comparison
    // demands this very value.
    const std::pair<const char *, double> cases[] = {
        {" \t3.75", 3.75},   {".5", 0.5},    {"1.", 1},           {".", 0},
        {"12.5.7", 12.5},    {"1,5", 1},     {"0x10", 0},         {"inf", 0},
        {"0.3", 3 * 0.1},    {"2.5E+1", 25}, {"-1.5e-2", -0.015}, {"1.e5", 1e5},
        {"1.2e3.4", 1200},   {"e5", 0},      {"1e", 1},           {"1e+-3", 1},
        {"1e400", HUGE_VAL}, {"1e-400", 0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(_atod(text), value) << text;

    // -0.0 equals 0.0, so only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(_atod("-abc")));
    EXPECT_EQ(_atof("0.3"), 0.3f);
    EXPECT_EQ(_atof("-1e39"), -HUGE_VALF);
}
