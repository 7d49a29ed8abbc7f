#include "framework/text/SlangFilter.h"

#include <gtest/gtest.h>

TEST(SlangFilter, FindsListedWordsThroughPunctuation)
{
    SlangFilter filter;
    for (const char* word : {"abc", "de", "def", "바보", ""})
        EXPECT_EQ(filter.addSlang(word), 0u);
    EXPECT_EQ(filter.addSlang("x y"), 2u);
    filter.addSlang(std::string(257, 'z'));

    for (const char* text : {"xxabcxx", "a.b-c", ".abc", "a\\b\"c", "너는 바 보"})
        EXPECT_TRUE(filter.hasSlang(text)) << text;
    for (const char* text : {"", "xxab", "ABC", "a1bc", "xy", "x y", "바다"})
        EXPECT_FALSE(filter.hasSlang(text)) << text;
    EXPECT_FALSE(filter.hasSlang(std::string(257, 'z')));

    EXPECT_EQ(filter.match("a.b-c"), 5u);
    EXPECT_EQ(filter.match(".abc"), 0u);
    EXPECT_EQ(filter.match("def"), 2u) << "the shortest word wins";
}
