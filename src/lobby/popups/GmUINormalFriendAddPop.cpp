/*
 * Builds rows for incoming requests and suggested players, and turns taps on them into network
 * requests. AddReqFriend and AddRecommandFriend share AddRow for the common part, then OfferButton
 * brings out the buttons that fit the row. What a tap means is not kept in members but hangs on
 * the widgets as extra data, which AnswerRow reads back before it removes the row. The methods
 * that add or remove rows also call RefreshEmptyHint, so that the hint for an empty list stays
 * right. init has to run first, since it finds the widgets that the rest works on.
 */
#include "lobby/popups/GmUINormalFriendAddPop.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/TextEntry.h"
#include "lobby/RankingRow.h"
#include "lobby/RowList.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"

namespace {

constexpr float kHeadingSize = 30;
constexpr float kJapaneseHeadingSize = 28;
constexpr Size kCullingMargin = {0, 160};

/// On a row: a number that no other row has ever had.
constexpr ExtraKey<int32_t> kRowNumber = {"itemidx"};
/// On a row's buttons; only those that answer a request carry the answer.
constexpr ExtraKey<int64_t> kUserId = {"id"};
// 1 on "ok" and 0 on "no". No value at all is a third case, which AnswerRow tells apart from a
// refusal.
constexpr ExtraKey<int32_t> kAccepts = {"yesno"};
// Its presence is what counts; AnswerRow does not look at the 1 stored in it.
constexpr ExtraKey<int32_t> kInvites = {"invite"};

int minutesSince(int64_t serverTime)
{
    constexpr int kMinute = 60;
    const auto now = static_cast<uint64_t>(GmClientModel::m_pInst->GetCurrentServerTime());
    // The signed cast turns a time ahead of the server clock into a negative number, which then
    // becomes 0. Whole minutes are kept: 150 seconds give 2, and 59 give 0.
    return std::max(static_cast<int32_t>(now - static_cast<uint64_t>(serverTime)), 0) / kMinute;
}

} // namespace

bool GmUINormalFriendAddPop::init()
{
    TakeLayout(kTag, EJSON_UI::FriendSearch, "eJson_InviteF");
    SetCaptions(m_pRoot, {{"title/f_title", Text::FriendAddTitle},
                          {"invite_back/nic", Text::FriendAddNickname},
                          {"invite_back/f_go", Text::FriendAddSearch},
                          {"back_panel/02", Text::FriendAddListHeading},
                          {"name_back/f_yes", Text::FriendAccept},
                          {"name_back/f_invite", Text::FriendInvite},
                          {"name_back/f_no", Text::FriendDecline}});
    const bool japanese = GmClientModel::m_pInst->GetLanguage() == Language::Japanese;
    find<Label>(m_pRoot, "invite_back/nic").fontSize(japanese ? kJapaneseHeadingSize : kHeadingSize);
    m_list = SetUpList(m_pRoot, "list", "name_back").with(&ListView::setCullingMargin, kCullingMargin);
    m_nickField = find<TextField>(m_pRoot, "touch_nick");
    OpenNameField(m_nickField, Text::TypeNickname);
    m_searchButton = find<Button>(m_pRoot, "search").pressedAction();
    m_closeButton = find<Button>(m_pRoot, "close").pressedAction();
    return GmUITouchGroup::init();
}

void GmUINormalFriendAddPop::ShowUI(bool show)
{
    m_pRoot.active(show);
    m_list.touchable(show);
    m_nickField.touchable(show);
    // Hiding the field does not by itself end typing, so the keyboard is let go here.
    if (!show)
        m_nickField.with(&TextField::detachKeyboard);
    m_searchButton.tappable(show, this, &GmUINormalFriendAddPop::touchPhoneFriendPop);
    m_closeButton.tappable(show, this, &GmUINormalFriendAddPop::touchPhoneFriendPop);
}

void GmUINormalFriendAddPop::RemoveAllListItem()
{
    RemoveAllRows(m_list);
    RefreshEmptyHint();
}

void GmUINormalFriendAddPop::AddRecommandFriend(int64_t userId, const std::string& nick, int64_t lastTime)
{
    kInvites.AttachTo(OfferButton(AddRow(nick, lastTime), "invite", userId), 1);
}

void GmUINormalFriendAddPop::AddReqFriend(int64_t userId, const std::string& nick, int64_t lastTime)
{
    const Handle<Widget> row = AddRow(nick, lastTime);
    kAccepts.AttachTo(OfferButton(row, "ok", userId), 1);
    kAccepts.AttachTo(OfferButton(row, "no", userId), 0);
}

/// With no button showing yet.
Handle<Widget> GmUINormalFriendAddPop::AddRow(const std::string& nick, int64_t lastTime)
{
    Handle<Widget> row = AppendRow(m_list);
    RefreshEmptyHint();
    // The counter lives in the model, not in this object, so a pop-up created anew goes on
    // counting instead of starting over. It is raised before use: at 7, the next row gets 8.
    kRowNumber.AttachTo(row, ++GmClientModel::m_pInst->m_nFriendAddCnt);
    ShowNickname(row, nick, "nick");
    find<Label>(row, "last_time").text(formatText(Text::MinutesAgo, minutesSince(lastTime)));
    for (const char* button : {"invite", "ok", "no"})
        find(row, button).active(false);
    return row;
}

// The id is stored on the button because the tap handler is handed nothing but the sender.
Handle<Button> GmUINormalFriendAddPop::OfferButton(const Node* row, const char* name, int64_t userId)
{
    const Handle<Button> button = find<Button>(row, name);
    kUserId.AttachTo(button, userId);
    return button.active(true).pressedAction().onTap(this, &GmUINormalFriendAddPop::touchPhoneFriendPop);
}

// Works by number, not by position, which shifts as rows go, nor by user id, which two rows could
// share. If no row has the number, the list stays as it is.
void GmUINormalFriendAddPop::RemoveItemByUniqueInterger(int32_t index)
{
    if (const std::optional<size_t> position = FindRow(m_list, kRowNumber, index))
        m_list->removeItem(*position);
    RefreshEmptyHint();
}

void GmUINormalFriendAddPop::RefreshEmptyHint()
{
    find(m_pRoot, "no_friends").visible(HasNoRows(m_list));
}

void GmUINormalFriendAddPop::touchPhoneFriendPop(Widget& sender)
{
    if (&sender == m_closeButton) {
        playSound(Sound::Close);
        ShowUI(false);
    } else if (&sender == m_searchButton) {
        playSound(Sound::Confirm);
        Search();
    } else {
        // Row buttons have no members of their own, so a sender that is neither of the two above
        // is taken for one of them.
        AnswerRow(sender);
    }
}

void GmUINormalFriendAddPop::Search()
{
    const std::string nick = m_nickField.with(&TextField::detachKeyboard).text();
    const bool known =
        nick == GmClientModel::m_pInst->m_MyInfo.m_strNick || GmGameFriends::m_pInst->GetFriendByNick(nick);
    // Nothing is sent for an empty name, one's own or a friend's. The keyboard is closed by then
    // in either case.
    if (!nick.empty() && !known)
        SendWhenConnected(&GmClientSelect::ReqSearchUser, nick);
}

void GmUINormalFriendAddPop::AnswerRow(const Widget& button)
{
    const std::optional<int64_t> userId = kUserId.Of(&button);
    const std::optional<int32_t> accepts = kAccepts.Of(&button);
    if (!userId || (!accepts && !kInvites.Of(&button)))
        return; // A button that carries no request keeps its row.
    // The check above let the button through without kAccepts, so it has to be an invitation.
    if (!accepts)
        SendWhenConnected(&GmClientSelect::ReqFriend, *userId);
    else if (*accepts == 0 || *accepts == 1)
        SendWhenConnected(&GmClientSelect::ReqFriendAnswer, *userId, static_cast<uint8_t>(*accepts));
    // The number sits on the row, so the buttons must stay direct children of it for this lookup
    // to work.
    if (const std::optional<int32_t> number = kRowNumber.Of(dynamic_cast<const Widget*>(button.parent())))
        RemoveItemByUniqueInterger(*number);
}
