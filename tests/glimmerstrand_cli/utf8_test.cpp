#include "glimmerstrand_cli/utf8.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

TEST(CliUtf8, EncodesCodeUnits)
{
    const std::pair<const wchar_t *, const char *> cases[] = {
        {L"\x7F\x80", "\x7F\xC2\x80"},   {L"\x7FF\x800", "\xDF\xBF\xE0\xA0\x80"},
        {L"\xFFFF", "\xEF\xBF\xBF"},     {L"\xD83D\xDE00", "\xED\xA0\xBD\xED\xB8\x80"},
        {L"\x10000\xFFFFFFFF\x41", "A"},
    };
    for (const auto &[wide, bytes] : cases)
        EXPECT_STREQ(unicodeToUtf8(wide).c_str(), bytes);
}

TEST(CliUtf8, DecodesOneCharacterHoweverMalformed)
{
    const std::tuple<const char *, unsigned int, int> cases[] = {
        {"", 0, 1},
        {"\xC3\xA9z", 0xE9, 2},
        {"\xEF\xBF\xBF", 0xFFFF, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xFF\xBF\xBF\xBF", 0x1FFFFF, 4},
        {"\xE4", 0x4000, 1},
        {"\xF0\x9F", 0x1F000, 2},
        {"\xC3\x41", 0xC1, 2},
        {"\xA9", 0xA9, 1},
        {"\xC0\x80", 0xC0, 1},
        {"\xC1\x81", 0x41, 2},
    };
    for (const auto &[bytes, expected, length] : cases) {
        unsigned int code_point = 1;
        EXPECT_EQ(utf8ToUnicode(bytes, code_point), length) << std::hex << expected;
        EXPECT_EQ(code_point, expected);
    }
}

TEST(CliUtf8, DecodesAsMuchAsFitsAndSplitsNoPair)
{
    const std::tuple<const char *, int, std::wstring> cases[] = {
        {"a\xC3\xA9", 9, L"a\xE9"},
        {"ab", 2, L"a"},
        {"ab", 1, L""},
        {"\xF0\x9F\x98\x80", 3, L"\xD83D\xDE00"},
        {"\xF0\x9F\x98\x80z", 2, L"\x25A1"},
        {"\xF4\x90\x80\x80", 9, L"\xDC00\xDC00"},
    };
    for (const auto &[bytes, size, expected] : cases) {
        std::vector<wchar_t> buffer(size, L'?');
        EXPECT_EQ(utf8ToUnicode(bytes, buffer.data(), size), static_cast<int>(expected.size()));
        EXPECT_EQ(buffer.data(), expected);
    }
    EXPECT_EQ(utf8ToUnicode("a", nullptr, 0), 0);
}
