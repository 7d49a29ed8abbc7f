#include "framework/text/Common.h"
#include "framework/text/Format.h"

#include <gtest/gtest.h>

TEST(Text, FormatNeverCuts)
{
    for (const size_t length : {511, 512, 600}) {
        const std::string text(length, 'x');
        EXPECT_EQ(format("%s", text.c_str()), text);
    }
}

TEST(Text, ThousandsAreGrouped)
{
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1000005, "1,000,005"},
        {-999, "-999"},
        {-1234, "-1,234"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Common::FormatComma(value), text);
}

TEST(Text, RemainingTimeOfAPeriodicTimer)
{
    const auto after = [](int64_t seconds, int period) {
        std::pair<int, int> remainAndCount;
        Common::GetRemainTime(remainAndCount.first, remainAndCount.second, 5000 + seconds, 5000, period);
        return remainAndCount;
    };
    EXPECT_EQ(after(0, 600), std::pair(600, 0));
    EXPECT_EQ(after(601, 600), std::pair(599, 1));
    EXPECT_EQ(after(601, 0), std::pair(0, 0));
}

TEST(Text, OnlyWholeCharactersCount)
{
    const std::pair<const char*, int> cases[] = {{"ab한", 3}, {"\x80", 0}, {"\xED\x95", 0}, {"é\x80\xFF😀", 2}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(Common::GetUtf8GlyphCount(text), count) << text;
}
