/*
 * Reads who plays in a replay from its JSON text and picks the side it is seen from. The first
 * player's colour is taken from the text and the second's is derived as its opposite; a text that
 * disagrees is logged and overruled, not refused.
 */
#include "match/screen/ReplayDescription.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "match/board/Board.h"

namespace {

int8_t colorOf(const Json& value)
{
    using namespace CellValue;
    return static_cast<int8_t>(CheckedRange("replay colour", value.asInt(), kDark, kLight, kDark));
}

} // namespace

std::optional<ReplayDescription> ReplayDescription::Parse(const std::string& text)
{
    const JsonDocument document(text);
    // An error is just logged here; the type checks below are what turn such a text away.
    if (document.error())
        logLine("Err..%s", document.error());
    const Json root = document.root();
    if (!root["s"].isInt() || !root["at"].isInt() || !root["bt"].isInt() || !root["an"].isString() ||
        !root["bn"].isString())
        return std::nullopt;

    const int8_t first = colorOf(root["at"]);
    const int8_t second = Board::GetOtherType(first);
    if (root["bt"].asInt() != second)
        logLine("replay colour %d does not oppose %d", root["bt"].asInt(), first);
    return ReplayDescription{colorOf(root["s"]), {{{root["an"].asString(), first}, {root["bn"].asString(), second}}}};
}

const ReplayDescription::Player& ReplayDescription::GetViewer(const std::string& nick) const
{
    const auto& [first, second] = players;
    // For players "A" and "B", "A" gives the first; "B", an unknown name, or a name that both
    // share gives the second.
    return first.nick == nick && second.nick != nick ? first : second;
}
