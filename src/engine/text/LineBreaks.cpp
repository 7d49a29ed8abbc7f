/*
 * Judges a break from the two neighbouring characters alone, so callers can scan a text pair by
 * pair without keeping state.
 */
#include "engine/text/LineBreaks.h"

#include <string_view>

namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ.,!?):%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

bool breaksAnywhere(char32_t character)
{
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

} // namespace

bool mayBreakBetween(char32_t before, char32_t after)
{
    // Comes before the mark lists, so a space allows a break even next to a closing or opening
    // mark.
    if (before == U' ' || after == U' ')
        return true;
    return (breaksAnywhere(before) || breaksAnywhere(after)) && kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos;
}
