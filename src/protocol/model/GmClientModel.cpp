/*
 * Holds the general part of the client's model: its lifetime, language, word filter, server clock,
 * error texts, notices and replay position. Events from other threads merely set atomic flags, and
 * `Update` turns two of these into calls on the screens from the frame loop. The server's time is
 * not stored as a running value but derived from a pair of readings taken together. Error codes
 * pass through one table, and each caller decides what an unlisted code means.
 */
#include "protocol/model/GmClientModel.h"

#include "app/Texts.h"
#include "app/services/GmStringManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefaults.h"
#include "framework/text/Common.h"
#include "framework/text/SlangFilter.h"
#include "match/board/Board.h"
#include "protocol/ScreenEvents.h"

#include <sstream>

namespace {

constexpr const char* kLanguageKey = "lang";
constexpr int kNoLanguage = -1;
constexpr const char* kFilterFile = "table/base_filter.txt";
constexpr size_t kMostNotices = 5;
constexpr int kFirstPromotion = 170;
constexpr int kPromotionCount = 5;

// An empty result means that the code has no words. `ShowErr` then stays silent, while
// `GetErrText` falls back on the general text.
std::optional<Text> textOfError(uint8_t code)
{
    switch (code) {
    case ErrorCode::kGeneral:
    case ErrorCode::kFailed: return Text::ErrorGeneral;
    case ErrorCode::kNoDia: return Text::ErrorNoDiamonds;
    case ErrorCode::kRefused: return Text::ErrorRefused;
    case ErrorCode::kNoCoins: return Text::ErrorNoCoins;
    case ErrorCode::kNoHearts: return Text::ErrorNoHearts;
    case ErrorCode::kInMatch: return Text::ErrorInMatch;
    case ErrorCode::kAlreadyFriends: return Text::ErrorAlreadyFriends;
    case ErrorCode::kServerBusy: return Text::ErrorServerBusy;
    default: return std::nullopt;
    }
}

} // namespace

GmClientModel::GmClientModel(ScreenEvents& screens, Language deviceLanguage)
    : m_pBoard(std::make_unique<Board>()), m_nLang(UserDefaults::shared().getInt(kLanguageKey, kNoLanguage)),
      m_screens(screens), m_pSlangFilter(std::make_unique<SlangFilter>())
{
    // Nothing stored yet, so the device's language is taken and saved; from the next start on, the
    // saved one wins.
    if (m_nLang == kNoLanguage)
        SetLang(deviceLanguage);
    m_pInst = this;
}

GmClientModel::~GmClientModel()
{
    // A newer model may have taken over the pointer, and destroying an older one must not clear
    // it.
    if (m_pInst == this)
        m_pInst = nullptr;
}

void GmClientModel::Initialize()
{
    m_nPromotionNo = kFirstPromotion;
    m_nPromotionVisit = 0;
    m_nPromotionCnt = kPromotionCount;
    m_bHeartRefresh = false;
}

void GmClientModel::Update()
{
    // `exchange` reads and clears in one step, so a flag raised by another thread at that moment
    // is kept for the next frame. Several raises within a frame lead to one call.
    if (m_bNetworkOut.exchange(false))
        m_screens.ShowOutNetwork();
    if (m_bHeartRefresh.exchange(false))
        m_screens.RefreshHeartCount();
}

void GmClientModel::OnNetworkReset()
{
    // Just sets the flag, as this may run outside the rendering thread; `Update` does not act on
    // it.
    m_bNetworkReset = true;
    logLine("OnNetworkReset");
}

void GmClientModel::OnNetworkNotConnected()
{
    m_bNetworkReset = false;
    logLine("OnNetworkNotConnected");
}

void GmClientModel::SetLang(Language language)
{
    m_nLang = static_cast<int>(language);
    UserDefaults::shared().setInt(kLanguageKey, m_nLang);
    UserDefaults::shared().flush();
}

void GmClientModel::LoadFilter()
{
    if (m_bFilterLoaded)
        return;
    // Set before the file is read, so a missing file counts as an empty list and is not tried
    // again.
    m_bFilterLoaded = true;
    std::istringstream words(Files::read(kFilterFile).value_or(""));
    // Only commas separate words; a line break would remain part of one.
    for (std::string word; std::getline(words, word, ',');)
        m_pSlangFilter->addSlang(word);
}

// Finds none of the file's words until `LoadFilter` has run.
bool GmClientModel::IsSlang(const std::string& text) const
{
    return m_pSlangFilter->hasSlang(text);
}

void GmClientModel::SetServerTime(int64_t serverTime)
{
    m_llClientTimeAtSync = Common::timeIntervalSince1970();
    m_llServerTimeAtSync = serverTime;
}

int64_t GmClientModel::GetCurrentServerTime() const
{
    // If the server said 1000 when the device's clock read 5000, then at 5030 this gives 1030.
    // Before the first sync both stored values are 0, and the result is the device's own time.
    return m_llServerTimeAtSync + (Common::timeIntervalSince1970() - m_llClientTimeAtSync);
}

void GmClientModel::ShowErr(uint8_t code) const
{
    if (const std::optional<Text> text = textOfError(code))
        m_screens.ShowError(textOf(*text));
}

void GmClientModel::ShowErr(uint8_t code, const std::string& text) const
{
    // The caller's text is used for a refusal alone. A busy server is left out here although the
    // table has words for it.
    if (code == ErrorCode::kRefused)
        m_screens.ShowError(text);
    else if (code != ErrorCode::kServerBusy)
        ShowErr(code);
}

const std::string& GmClientModel::GetErrText(uint8_t code)
{
    return textOf(textOfError(code).value_or(Text::ErrorGeneral));
}

void GmClientModel::AddNoticeString(const std::string& text)
{
    m_listNotice.push_front(text);
    // The sixth notice pushes out the oldest, which is at the back.
    if (m_listNotice.size() > kMostNotices)
        m_listNotice.pop_back();
}

void GmClientModel::InitialReplayGame()
{
    // Target and position go together: a position left from an earlier replay would start the next
    // one in the middle.
    m_ReplayTarget = {};
    m_nReplayPos = 0;
}

bool GmClientModel::GetReplayPos(int8_t& digit, int8_t& letter)
{
    const std::string& moves = m_ReplayTarget.m_strMoves;
    // Each move takes two characters, letter first. In "c4d3", position 0 gives letter 3 and digit
    // 4, position 1 gives 4 and 3, and position 2 finds nothing.
    const size_t offset = 2 * static_cast<size_t>(m_nReplayPos);
    // Needs both characters, so an odd one at the end is ignored. On false, the arguments and the
    // position stay unchanged.
    if (offset + 1 >= moves.size())
        return false;
    letter = static_cast<int8_t>(moves[offset] - 'a' + 1);
    digit = static_cast<int8_t>(moves[offset + 1] - '0');
    ++m_nReplayPos;
    return true;
}

void GmClientModel::RemoveReplayData(int64_t replayId)
{
    m_listReplay.remove_if([=](const ReplayData& replay) { return replay.m_llReplayId == replayId; });
}
