/*
 * Loads the managers' lines for one language and picks one at random on request. Each table row
 * becomes a situation whose columns, one to a manager, are split at semicolons. Lookups go by the
 * row's position, so the order of the rows matters.
 */
#include "app/tables/Assisters.h"

#include "app/tables/TableFile.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "protocol/Values.h"

#include <algorithm>

namespace {

constexpr TableFile kSpeech{"table", "manager_say", true, "LoadAssistSay"};
/// For all the lines of one manager in one situation.
constexpr size_t kMaxSpeechBytes = 1023;

AssistSayChunk splitLines(std::string_view text)
{
    AssistSayChunk lines;
    for (size_t start = 0; start < text.size();) {
        // `find` gives `npos` after the last semicolon, which `min` turns into the text's size.
        // "a;;b" gives "a", skips the empty piece at 2, then takes "b" from 3 to 4; `start`
        // becomes 5 and the loop ends.
        const size_t end = std::min(text.find(';', start), text.size());
        if (end > start)
            lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

AssistSay readSituation(Json row)
{
    AssistSay situation{row["index"].asInt(), row["disc"].asString(), {}};
    for (int manager = 0; manager < kManagerCount; ++manager) {
        // The columns are named by the manager's number, from "0" to `kManagerCount` - 1.
        const std::string text = row[std::to_string(manager)].asString();
        situation.byManager[manager] = splitLines(Utf8::cut(text, kMaxSpeechBytes));
    }
    return situation;
}

} // namespace

Assisters::Assisters()
{
    m_pInst = this;
}

Assisters::~Assisters()
{
    if (m_pInst == this)
        m_pInst = nullptr;
}

bool Assisters::Initialize(Language language)
{
    // Without this a second load would append its rows behind the old ones, and positions would
    // still find the former language.
    Finailize();
    if (kSpeech.read(language, [this](Json row) { m_situations.push_back(readSituation(row)); }))
        kSpeech.logCount(m_situations.size());
    return true;
}

void Assisters::Finailize()
{
    m_situations.clear();
}

bool Assisters::GetSayTableWhoWhen(int who, int when, std::string& out) const
{
    if (when < 0 || when >= std::ssize(m_situations))
        return false;

    const auto& byManager = m_situations[when].byManager;
    const auto found = byManager.find(who);
    // A manager with an empty column has an entry without lines, from which nothing can be drawn.
    if (found == byManager.end() || found->second.empty())
        return false;

    const AssistSayChunk& lines = found->second;
    out = lines[Random::below(static_cast<int>(lines.size()))];
    return true;
}
