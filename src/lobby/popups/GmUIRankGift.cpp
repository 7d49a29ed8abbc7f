/*
 * Fills a results pop-up from last season's values in the model: the player's league row, the
 * ranking among friends and the number of games played. ShowUI does this on opening and empties
 * the friend list on closing, so rows live no longer than one showing. The player's own standing
 * among friends goes to a fixed row, and the other friends get rows in the list. The closing
 * button does not call ShowUI itself but asks the lobby to close the pop-up.
 */
#include "lobby/popups/GmUIRankGift.h"

#include "app/Captions.h"
#include "app/services/UrlImageManager.h"
#include "lobby/RankingRow.h"
#include "lobby/Regions.h"
#include "lobby/RowList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"

namespace {

/// Who has not scored shows neither a score nor a place.
void ShowStanding(const Node* row, int score, int place)
{
    ShowScore(row, score, score > 0);
    ShowPlaceUnscaled(row, place);
    // The place is written even without a score, and merely hidden here.
    find(row, "rank").visible(score > 0);
}

void RefreshNormalLeaderBoardOneItem(const Node* row, const Friend& player, int score, int place)
{
    ShowManager(row, player.m_nManager);
    ShowNickname(row, player.m_strNick);
    ShowStanding(row, score, place);
    // ShowStanding leaves the size of the place alone, so it is set here, for the rows in the
    // list.
    find(row, "rank").scale(ScaleOfPlace(place));
}

} // namespace

bool GmUIRankGift::init()
{
    TakeLayout(kTag, EJSON_UI::SeasonReward, "eJson_RankAward");
    m_playText = find<Label>(m_pRoot, "play_back");
    m_regionText = find<Label>(m_pRoot, "all_back/group");
    m_list = SetUpList(m_pRoot, "rankers", "with_rank");
    m_yesButton = find<Button>(m_pRoot, "yes").pressedAction();
    SetCaptions(m_pRoot, {
                             {"title/f_title", Text::SeasonResultTitle},
                             {"all_back/t_rank", Text::SeasonResultLeague},
                             {"medium_back_panel/inform", Text::SeasonResultRewards},
                             {"medium_back_panel/inform_1", Text::SeasonResultNewSeason},
                             {"frienf_back/friend", Text::SeasonResultFriends},
                         });
    return GmUITouchGroup::init();
}

void GmUIRankGift::ShowUI(bool show)
{
    if (show == IsShown())
        return;
    m_pRoot.active(show);
    m_list.touchable(show);
    m_yesButton.tappable(show, this, &GmUIRankGift::touchRankGiftPop);
    if (show)
        return RefreshContent();
    // The image callbacks registered under SeasonReward are cleared before the rows go; keep this
    // order, so that none is left to fire for a removed row.
    UrlImageManager::m_pInst->ClearCallbackByType(UrlImageLoadCompleteCallback::EType::SeasonReward);
    RemoveAllRows(m_list);
}

void GmUIRankGift::RefreshContent()
{
    RefreshRegionRankContent();
    RefreshNormalFriendRankContent();
    RefreshPlayCountContent();
}

void GmUIRankGift::RefreshRegionRankContent()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    m_regionText.text(RegionName(model.m_sLastSeasonLeague));

    const Handle<Widget> row = find(m_pRoot, "all_uesr_rank");
    ShowNickname(row, model.m_MyInfo.m_strNick);
    // A missing score is marked by kNoScore here, while the rows among friends hide a score of 0
    // or less.
    ShowScore(row, model.m_nLastSeasonVal2, model.m_nLastSeasonVal2 != kNoScore);
    ShowRank(row, model.m_nLastSeasonVal1, "");
    find(row, "rank").scale(ScaleOfPlace(model.m_nLastSeasonVal1));
    ShowPortrait(row, GetCurrentManagerType(), model.m_MyInfo.m_nLadderScore);
}

void GmUIRankGift::RefreshNormalFriendRankContent()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    // Rows are appended below, so without this a second refresh would list the friends twice.
    RemoveAllRows(m_list);
    RefreshFriendRankNormalOwnerInfo(model.m_nLastSeasonVal2, model.m_nLastSeasonScore); // Unless I am listed too.

    int place = 0;
    for (const auto& [userId, score] : model.m_vecFriendLastSeasonScore) {
        // Counted before the lookup, so an entry that is no longer a friend still uses up its
        // place. If the second of three is unknown, the others show 1 and 3. The places are right
        // only if the vector comes in ranking order.
        ++place;
        const Friend* player = GmGameFriends::m_pInst->GetFriendById(userId);
        // My own entry overwrites the values put into the fixed row above, and adds no row to the
        // list.
        if (player && userId == model.m_MyInfo.m_llUserId)
            RefreshFriendRankNormalOwnerInfo(score, place);
        else if (player)
            RefreshNormalLeaderBoardOneItem(AppendRow(m_list), *player, score, place);
    }
    find(m_pRoot, "no_friends").visible(HasNoRows(m_list));
}

void GmUIRankGift::RefreshFriendRankNormalOwnerInfo(int score, int place)
{
    const Handle<Widget> row = find(m_pRoot, "frienf_back");
    ShowManager(row, GetCurrentManagerType());
    ShowNickname(row, GmClientModel::m_pInst->m_MyInfo.m_strNick);
    ShowStanding(row, score, place);
}

void GmUIRankGift::RefreshPlayCountContent()
{
    m_playText.text(formatText(Text::SeasonResultGames, GmClientModel::m_pInst->m_sLastSeasonPlayCnt));
}

void GmUIRankGift::touchRankGiftPop(Widget& /*sender*/)
{
    // The lobby opens and closes this pop-up, so the tap goes through it instead of hiding the
    // pop-up behind its back.
    Lobby().with(&GmUIMainLayer::ShowRankGiftPop, false);
}
