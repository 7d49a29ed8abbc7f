#include "framework/text/Pattern.h"

#include "engine/core/Problems.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

/// The text, marked with a '!' when a problem was recorded.
std::string fill(std::string_view pattern, std::initializer_list<PatternArgument> arguments,
                 SpareArguments spare = SpareArguments::AreAProblem)
{
    const LogCapture log;
    Problems::clear();
    const std::string text = fillPattern(pattern, arguments, spare);
    return Problems::all().empty() ? text : '!' + text;
}

} // namespace

TEST(Pattern, FillsEachConversionInItsStyle)
{
    EXPECT_EQ(fill("%s: %02d:%02d", {std::string("남은 시간"), 5, int8_t{-7}}), "남은 시간: 05:-7");
    EXPECT_EQ(fill("%d %lld", {INT64_MIN, 3}), "-9223372036854775808 3");
    EXPECT_EQ(fill("%+.1f%% [%-4s]", {12.34f, "%n"}), "+12.3% [%n  ]");
    EXPECT_EQ(fill("once", {1}, SpareArguments::Allowed), "once");
}

TEST(Pattern, AMismatchIsRecordedAndHarmless)
{
    EXPECT_EQ(fill("%s and %d", {7, "seven"}), "!7 and seven");
    EXPECT_EQ(fill("%d %.1f", {2.5, 4}), "!2.5 4");
    EXPECT_EQ(fill("%d of %s", {1}), "!1 of %s");
    EXPECT_EQ(fill("once", {1}), "!once");
    EXPECT_EQ(fill("%n %*d %999999999d 5% done %.", {1}), "!%n %*d %999999999d 5% done %.");
}
