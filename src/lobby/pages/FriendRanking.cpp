/*
 * Builds the ranking of friends, with my own standing in a separate row and a heart button for
 * each friend. RefreshNormalFriendRanks sorts the friends, writes each place into its Friend
 * record and makes the rows; later updates find a row by the user id attached to it. Running heart
 * countdowns are kept in m_friendHeartTimes, which UpdateNormalHeartSendUpdate goes through to
 * renew the texts and to free the buttons again. Taps on hearts lead to a question box rather than
 * straight to a request.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/services/UrlImageManager.h"
#include "engine/action/Actions.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/RankingRow.h"
#include "lobby/RowList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"
#include "protocol/model/GmGameInfo.h"
#include "protocol/model/TimerManager.h"

namespace {

constexpr ExtraKey<int64_t> kHeartReceiver = {"normalfid"};
constexpr Color kWarningText = {255, 138, 128};
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

const DBUserTable& myInfo()
{
    return GmClientModel::m_pInst->m_MyInfo;
}

GmGameFriends& friends()
{
    return *GmGameFriends::m_pInst;
}

/// Those without a score come last.
bool RankCompNormal(const Friend* first, const Friend* second)
{
    const auto merit = [](const Friend* each) {
        // The flag is compared before the score, so kNoScore sorts last whatever its number is.
        // Among the others the higher score wins.
        return std::pair(each->m_nSeasonScore != kNoScore, each->m_nSeasonScore);
    };
    return merit(first) > merit(second);
}

std::vector<Friend*> rankedFriends()
{
    std::vector<Friend*> ranked;
    for (Friend& entry : friends().m_listFriend)
        ranked.push_back(&entry);
    // Friends with equal scores keep their order from m_listFriend. The pointers lead into that
    // list, so the result must not outlive a change to it.
    std::ranges::stable_sort(ranked, RankCompNormal);
    return ranked;
}

/// A place means nothing until there is a score.
void showStanding(const Node* row, const Friend& entry)
{
    const bool scored = entry.m_nSeasonScore > 0;
    RefreshAppellation(find<Label>(row, "name"), entry.m_sAppellation);
    ShowScore(row, entry.m_nSeasonScore, scored);
    // Left unscaled because my own row comes here too and keeps its scale; the rows of the list
    // set theirs afterwards.
    ShowPlaceUnscaled(row, entry.m_nRank);
    find(row, "rank").visible(scored);
}

/// The seconds until the friend can be sent another heart; nothing when one can go now.
std::optional<int> heartCooldown(const Friend& entry)
{
    int remain = 0;
    int periods = 0;
    Common::GetRemainTime(remain, periods, TimerManager::m_pInst->GetCurretServerTime(), entry.m_llHeartSendTime,
                          GmGameInfo::m_pInst->m_nHeartSendSec);
    // A send time of 0 means that there is nothing to wait for, whatever was computed above.
    return entry.m_llHeartSendTime != 0 && periods <= 0 && remain > 0 ? std::optional(remain) : std::nullopt;
}

std::string countdownText(int seconds)
{
    // 3725 seconds give "1:02:05": one hour, then 125 seconds left over, which are two minutes and
    // five seconds.
    return format("%d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

ActionPtr pulse()
{
    return forever(delay(5), elasticIn(kUsualElasticPeriod, scaleTo(0.5f, 1.2f, 0.8f)),
                   elasticOut(kUsualElasticPeriod, scaleTo(0.5f, 1)));
}

} // namespace

void GmUIMainLayer::InitWiramFriendRankPage()
{
    m_friendTab = find(m_rankLayout, "friend_select");
    // Stopped and scaled back first, so that a repeated setup does not run two pulses at once.
    find(m_friendTab, "event").stopActions().scale(1).run(pulse());
    m_friendLeagueButton = find<Button>(m_friendTab, "friend").pressedAction().zoomScale(kRankTabZoom);
    m_inviteButton = find<Button>(m_friendTab, "invite").pressedAction();

    m_friendList = SetUpList(m_friendTab, "rankers", "with1").with(&ListView::setLongPressEnabled, true);
    UrlImageManager::m_pInst->ClearCallbackByType(UrlImageLoadCompleteCallback::EType::FriendRanking);
    find(m_friendTab, "no_friends").visible(false);

    m_friendMyRow = find(m_friendTab, "user_data");
    for (const char* label : {"name", "score"})
        find<Label>(m_friendMyRow, label).text(kBlank).visible(true);
    ShowRank(m_friendMyRow, kNoRank);
    ShowPortrait(m_friendMyRow, GetCurrentManagerType(), myInfo().m_nLadderScore);
    m_friendAddButton = find<Button>(m_friendMyRow, "invite").pressedAction();
}

void GmUIMainLayer::ShowFriendRankPage(bool show)
{
    m_friendTab.visible(show);
    for (const Handle<Widget>& control : {m_friendMyRow, m_friendLeagueButton, m_friendAddButton})
        control.tappable(show, this, &GmUIMainLayer::touchRankView);
    m_inviteButton.tappable(show, this, &GmUIMainLayer::touchWiramRank);
    ListenToRankRows(m_friendList, show);
    // The flag is cleared only when the page is shown, so a refresh that falls due while it is
    // hidden waits for the next showing. Showing the page again without a new flag sends nothing.
    if (show && std::exchange(GmClientModel::m_pInst->m_bFriendRankRefresh, false))
        SendWhenConnected(&GmClientSelect::ReqFriendRankScore, friends().GetFriendIds());
}

void GmUIMainLayer::RefreshNormalFriendRanks()
{
    RemoveAllRows(m_friendList);
    // The countdowns hold labels of the rows just removed, so they go too; RefreshHeartButton
    // enters them again for the new rows.
    m_friendHeartTimes.clear();
    int place = 0;
    for (Friend* entry : rankedFriends()) {
        entry->m_nRank = ++place;
        if (entry->m_llUserId != myInfo().m_llUserId)
            RefreshNormalFriendRankOneItem(AppendRow(m_friendList), *entry);
    }
    RefreshNoFriendsHint();
}

void GmUIMainLayer::RefreshNoFriendsHint()
{
    // HasNoRows would not do here, since it also holds for a missing list, for which the hint
    // stays hidden.
    find(m_friendTab, "no_friends").visible(m_friendList && m_friendList->itemCount() == 0);
}

// Fills new rows and redraws old ones alike. The place comes from `entry.m_nRank`, which must have
// been set before.
void GmUIMainLayer::RefreshNormalFriendRankOneItem(Widget* row, const Friend& entry)
{
    kRowUserId.AttachTo(row, entry.m_llUserId);
    kRowIsFriend.AttachTo(row, 1);
    ShowPortrait(row, entry.m_nManager, entry.m_nLadderScore);
    ShowNickname(row, entry.m_strNick);
    showStanding(row, entry);
    find(row, "rank").scale(ScaleOfPlace(entry.m_nRank));
    RefreshHeartButton(find(row, "heart_invite"), entry);
}

void GmUIMainLayer::RefreshHeartButton(const Handle<Widget>& button, const Friend& entry)
{
    // The button has three states: a friend who takes no hearts has the "off" mark and no touch,
    // one who is cooling down has a dull button with the time left, and any other can be tapped.
    const bool takesHearts = entry.m_cHeartOff == 0;
    const std::optional<int> cooldown = takesHearts ? heartCooldown(entry) : std::nullopt;
    // Lets touchWiramRank tell from the button alone whom the heart is for.
    kHeartReceiver.AttachTo(button, entry.m_llUserId);
    button.bright(!cooldown).tappable(takesHearts && !cooldown, this, &GmUIMainLayer::touchWiramRank);
    find(button, "off").visible(!takesHearts);

    const Handle<Label> time = find<Label>(button, "time").visible(cooldown.has_value());
    // The seconds are stored with the label so that the update can tell when the text has to
    // change.
    if (cooldown)
        m_friendHeartTimes[entry.m_llUserId] = {time.shadow().text(countdownText(*cooldown)), *cooldown};
}

void GmUIMainLayer::RefreshFriendRankOwnerInfo()
{
    ShowPortrait(m_friendMyRow, GetCurrentManagerType(), myInfo().m_nLadderScore);
    ShowNickname(m_friendMyRow, myInfo().m_strNick);
    if (const Friend* me = friends().GetFriendById(myInfo().m_llUserId)) {
        showStanding(m_friendMyRow, *me);
        find(m_friendMyRow, "score").visible(me->m_nSeasonScore > 0);
    }
}

void GmUIMainLayer::OnUpdateGameFriend(const Friend& entry)
{
    // Redraws the row where it is: a changed score does not move it until the whole ranking is
    // rebuilt.
    if (const std::optional<size_t> index = FindRow(m_friendList, kRowUserId, entry.m_llUserId))
        RefreshNormalFriendRankOneItem(m_friendList->item(*index), entry);
}

void GmUIMainLayer::RemoveFriendRankItem(const Friend& entry)
{
    if (const std::optional<size_t> index = FindRow(m_friendList, kRowUserId, entry.m_llUserId)) {
        // Dropped before the row is removed, since the countdown refers to a label inside it. The
        // other rows keep their places until the next rebuild.
        m_friendHeartTimes.erase(entry.m_llUserId);
        m_friendList->removeItem(*index);
        RefreshNoFriendsHint();
    }
}

void GmUIMainLayer::UpdateNormalHeartSendUpdate()
{
    // Ended countdowns are collected first, because erasing them or redrawing their rows inside
    // the loop would change the map while it is being walked.
    std::vector<int64_t> ended;
    for (auto& [friendId, countdown] : m_friendHeartTimes) {
        const Friend* entry = friends().GetFriendById(friendId);
        // A friend who is no longer in the list counts as ended too, and is then only erased.
        const std::optional<int> cooldown = entry ? heartCooldown(*entry) : std::nullopt;
        // A running countdown gets new text only when its number of seconds has changed, not on
        // every call.
        if (!cooldown)
            ended.push_back(friendId);
        else if (std::exchange(countdown.shownSeconds, *cooldown) != *cooldown)
            countdown.text.text(countdownText(*cooldown));
    }
    for (const int64_t friendId : ended) {
        m_friendHeartTimes.erase(friendId);
        if (Friend* entry = friends().GetFriendById(friendId)) {
            // With the time at 0, heartCooldown reports no wait, so the redraw that follows makes
            // the button bright and tappable.
            entry->m_llHeartSendTime = 0;
            OnUpdateGameFriend(*entry);
        }
    }
}

void GmUIMainLayer::touchWiramRank(Widget& sender)
{
    if (&sender == m_inviteButton) {
        playSound(Sound::Confirm);
        return;
    }

    // The list has heard of the same touch: as a tap on the row, which is withdrawn, or as a long press, which stands.
    m_targetInfoPending = false;
    // A long press on the row also ends as a touch on the button, and must not offer a heart as
    // well.
    if (m_friendList->wasLongPress())
        return;
    playSound(Sound::Confirm);
    OfferHeart(kHeartReceiver.Of(&sender).value_or(kNoId));
}

void GmUIMainLayer::OfferHeart(int64_t friendId)
{
    // Nothing opens for an id that is not among my friends, which covers a button without a
    // receiver.
    if (const Friend* entry = friends().GetFriendById(friendId))
        SetMessageBoxS(MsgBoxData::Question(formatText(Text::AskSendHeart, entry->m_strNick),
                                            std::make_unique<MsgBoxEvtHandlerSendHeartToFriend>(friendId)));
}

void GmUIMainLayer::OfferFriendRemoval(int64_t friendId)
{
    const Friend* entry = friends().GetFriendById(friendId);
    // The friend may have left the list since the row was drawn, and the question needs the
    // nickname.
    if (!entry)
        return;
    MsgBoxData box = MsgBoxData::Question(formatText(Text::AskRemoveFriend, entry->m_strNick),
                                          std::make_unique<MsgBoxEvtHandlerDeleteNormalFriend>(friendId));
    box.textColor = kWarningText;
    SetMessageBoxS(std::move(box));
}
