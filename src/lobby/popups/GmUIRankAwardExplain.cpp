/*
 * Shows a fixed table of season rewards together with two live values, the player's game count and
 * the time left in the season. init writes the fixed texts once, while ShowUI reads the live
 * values when the pop-up opens. Nothing updates them while it stays open, so the time stands still
 * until the pop-up is closed and opened again.
 */
#include "lobby/popups/GmUIRankAwardExplain.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"
#include "protocol/model/TimerManager.h"

#include <limits>

namespace {

constexpr Size kCullingMargin = {0, 500};

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// The paths start at m_pRoot, and each has to lead to a Label, since init looks them up as such.
constexpr Caption kCaptions[] = {
    {"title/f_title", Text::SeasonRewardsTitle},
    {"back_panel/reset", Text::SeasonEndsIn},
    {"back/01", Text::SeasonRewardsNote},

    {"gift01/f_title", Text::LeagueRewardsTitle},
    {"gift01/type01", Text::LeagueReward1},
    {"gift01/type02", Text::LeagueReward2},
    {"gift01/type03", Text::LeagueReward3},
    {"gift01/type04", Text::LeagueReward4},
    {"gift01/detail_01", Text::LeagueRewardsDetail1},
    {"gift01/detail_02", Text::LeagueRewardsDetail2},

    {"gift02/f_title", Text::FriendRewardsTitle},
    {"gift02/type01", Text::FriendReward1},
    {"gift02/type02", Text::FriendReward2},
    {"gift02/detail_01", Text::FriendRewardsDetail},

    {"gift03/f_title", Text::WorldRewardsTitle},
    {"gift03/type01", Text::WorldReward1},
    {"gift03/type02", Text::WorldReward2},
    {"gift03/type03", Text::WorldReward3},
    {"gift03/type04", Text::WorldReward4},
    {"gift03/detail_01", Text::WorldRewardsDetail1},
    {"gift03/detail_02", Text::WorldRewardsDetail2},

    {"gift04/f_title", Text::PlayRewardsTitle},
    {"gift04/play", Text::PlayRewardsGames},
    {"gift04/type01", Text::PlayReward1},
    {"gift04/type02", Text::PlayReward2},
    {"gift04/type03", Text::PlayReward3},
    {"gift04/type04", Text::PlayReward4},
    {"gift04/type05", Text::PlayReward5},
    {"gift04/detail_01", Text::PlayRewardsDetail},
};

} // namespace

bool GmUIRankAwardExplain::init()
{
    TakeLayout(kTag, EJSON_UI::RewardExplanation, "eJosn_RankAwardExplain");
    m_closeButton = find<Button>(m_pRoot, "close").pressedAction();
    m_playCountText = find<Label>(m_pRoot, "play_count");
    // Scrolling stays off until ShowUI opens the pop-up.
    m_list = find<ScrollView>(m_pRoot, "list").touchable(false);
    m_list.with(&ScrollView::setCullingMargin, kCullingMargin).with(&ScrollView::jumpTo, 0.f);
    for (const auto& [path, text] : kCaptions)
        find<Label>(m_pRoot, path).text(text);
    return GmUITouchGroup::init();
}

void GmUIRankAwardExplain::ShowUI(bool show)
{
    // A call that changes nothing ends here, so ShowUI(true) on an open pop-up does not refresh
    // the time.
    if (show == IsShown())
        return;
    m_pRoot.active(show);
    m_list.touchable(show);
    m_closeButton.tappable(show, this, &GmUIRankAwardExplain::touchRankGiftPop);
    if (!show)
        return;
    m_playCountText.text(std::to_string(GmClientModel::m_pInst->m_MyInfo.m_sSeasonPlayCnt));
    RefreshRemainCount();
}

void GmUIRankAwardExplain::RefreshRemainCount()
{
    const int64_t left = GmGameInfo::m_pInst->m_llSeasonResetTime - TimerManager::m_pInst->GetCurretServerTime();
    // The difference is limited while it still has 64 bits. A reset time already past gives 0, and
    // one too far ahead for an int gives the largest int instead of wrapping.
    const int seconds = static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
    // What one unit leaves over feeds the next: 200000 seconds give 2 days, 7 hours and 33
    // minutes, and the last 20 seconds are dropped.
    find<Label>(m_pRoot, "f_reset_time")
        .text(formatText(Text::SeasonTimeLeft, seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute));
}

void GmUIRankAwardExplain::touchRankGiftPop(Widget& /*sender*/)
{
    playSound(Sound::Close);
    ShowUI(false);
}
