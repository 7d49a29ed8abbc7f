/*
 * Runs the panel shown while an opponent is sought or a duel invitation awaits its answer. It is
 * built inactive; showing it sets the matchmaking text, and setting the type afterwards changes
 * the text and restarts the clock that UpdateDuelWait compares.
 */
#include "app/Captions.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"

namespace {

constexpr float kDuelPatienceSeconds = 15;

} // namespace

void GmUIMainLayer::InitSearchUserPop()
{
    m_searchLayout = AttachLayout(*this, EJSON_UI::OpponentSearch, "eJson_SearchUser").active(false);
    m_searchText = find<Label>(m_searchLayout, "search_text").text(Text::SearchPreparing);
    find(m_searchLayout, "loding").rotation(0).run(forever(rotateBy(2, 360)));
}

void GmUIMainLayer::ShowSearchUserPop(bool show)
{
    m_searchLayout.active(show);
    // Every call falls back to matchmaking, so a duel must set its type after showing the panel.
    SetSearchUserPopType(ESearchUserType::Matchmaking);
    if (show)
        find<Label>(m_searchLayout, "tip").text(Text::TipFirst + Random::below(kTipCount));
}

void GmUIMainLayer::SetSearchUserPopType(ESearchUserType type)
{
    m_searchText.text(type == ESearchUserType::Duel ? Text::WaitingForDuelAnswer : Text::SearchingOpponent);
    m_searchType = type;
    m_searchStart = m_elapsed;
}

void GmUIMainLayer::UpdateDuelWait()
{
    // A duel wait begun at 100 ends at the first update past 115.
    if (!m_searchLayout.isVisible() || m_searchType != ESearchUserType::Duel ||
        m_elapsed <= m_searchStart + kDuelPatienceSeconds)
        return;
    SendWhenConnected(&GmClientSelect::ReqDuelSenderTimeOver);
    ShowSearchUserPop(false);
    SetMessageBoxS(MsgBoxData::Notice(Text::DuelUnanswered));
}
