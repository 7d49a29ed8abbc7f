/*
 * Fills the page with the player's own nickname, record, region, title and manager, and handles
 * the buttons that change them. InitMyInfoPage finds the widgets and keeps them; the Refresh
 * methods later copy the client model into them. Most of those methods also write to the ranking
 * page, so the player's own rows and labels there stay in step. Taps arrive in touchMyInfoEvent,
 * which opens a pop, asks with a message box or sends a request. CheckAppellations stands apart
 * and announces newly granted titles.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/OxLuaUIManager.h"
#include "framework/ui/OxUIPictureBox.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/RankingRow.h"
#include "lobby/Regions.h"
#include "lobby/popups/GmUIRegionSelectWithSpecialPop.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"

namespace {

constexpr const char* kFaceHolder = "ManagerFaceHolder";
/// In dia.
constexpr int kRecordResetPrice = 10;
/// Everybody wears it from the start, so there is nothing to ask.
constexpr int kFirstTitle = 0;

const DBUserTable& myInfo()
{
    return GmClientModel::m_pInst->m_MyInfo;
}

void setPageCaptions(const Node* page)
{
    SetCaptions(page, {
                          {"title/f_title", Text::MyInfoTitle},
                          {"user_back/nickname/nick", Text::Nickname},
                          {"user_back/score/score", Text::MyInfoRecord},
                          {"user_back/group/group", Text::MyInfoRegion},
                          {"user_back/appellation/app", Text::MyInfoAppellation},
                          {"user_back/panel_back/f_change", Text::MyInfoChangeManager},
                      });
    for (const char* path : {"nickname/change/f_change", "group/change/f_change", "appellation/change/f_change"})
        find<Label>(page, path).text(Text::Change).fontSize(FontSizeByLanguage(30, 20));
    find<Label>(page, "score/reset/f_reset").text(Text::MyInfoReset).fontSize(FontSizeByLanguage(30, 25));
}

/// Holds every manager's figure, in the order of their kinds.
Handle<Widget> makeFaceHolder()
{
    OxLuaUIManager& forms = *OxLuaUIManager::m_pInst;
    forms.LoadLuaUIData({"manager_lobbyinfo.lua"});
    Handle holder = Handle(Widget::create()).name(kFaceHolder);
    const int kindCount = static_cast<int>(CommonDataList::m_pInst->m_mapManagerInfo.size());
    // A figure's place in the holder has to match its kind, since RefreshMyCurrentManagerInfo
    // picks the child by kind. The names count from 0 here, so kind 2 is char_2.
    for (int kind = 0; kind < kindCount; ++kind)
        if (const Handle figure = find<OxUIPictureBox>(forms.GetFormSprite("manager"), format("char_%d", kind)))
            holder.add(Handle(figure->Clone()).position({}));
    forms.LoadUseComplete();
    return holder;
}

// Title 0 gets a box with just an Ok button, while any other title is offered with Yes and No. The
// handler carries the title's index as 16 bits.
MsgBoxData newTitleBox(const AppellationData& title)
{
    return {.title = textOf(Text::NewTitle),
            .nameLine = title.msg0,
            .nameSubLine = title.msg1,
            .buttons = title.index == kFirstTitle ? MsgBoxData::Buttons::Ok : MsgBoxData::Buttons::YesNo,
            .handler = std::make_unique<MsgBoxEvtHandlerAppellation>(static_cast<int16_t>(title.index))};
}

} // namespace

// m_userInfoLayout has to be attached before this runs, as every lookup starts from it.
void GmUIMainLayer::InitMyInfoPage()
{
    // Gives the buttons one shared handler, which tells them apart by the address of the sender.
    const auto button = [this](const char* path) -> Handle<Button> {
        return find<Button>(m_userInfoLayout, path)
            .pressedAction()
            .tappable(true, this, &GmUIMainLayer::touchMyInfoEvent);
    };
    // Not swallowing the touch lets it travel on to what lies beneath this button.
    m_nickChangeButton = button("nickname/change").swallowsTouches(false);
    m_recordResetButton = button("score/reset");
    m_regionChangeButton = button("group/change");
    m_titleChangeButton = button("appellation/change");
    m_managerChangeButton = button("panel_back/change");
    m_infoSettingButton = button("setting");

    m_nickText = find<Label>(m_userInfoLayout, "nickname/name");
    m_scoreText = find<Label>(m_userInfoLayout, "score/point");
    m_regionText = find<Label>(m_userInfoLayout, "group/name");
    m_titleText = find<Label>(m_userInfoLayout, "appellation/name");
    m_managerPanel = find(m_userInfoLayout, "panel_back/sub_panel");
    // Both manager texts stay blank until RefreshMyCurrentManagerInfo finds a current manager.
    m_managerName = find<Label>(m_userInfoLayout, "panel_back/name").text(kBlank);
    m_managerExplain = find<Label>(m_userInfoLayout, "panel_back/explanation").text(kBlank);
    // The holder may not exist yet, hence the lookup that allows for its absence;
    // RefreshMyCurrentManagerInfo builds it when first needed.
    GmWidgetUtil::ShowOnlyChild(findIfPresent(m_managerPanel, kFaceHolder), kNoSlot);
    setPageCaptions(m_userInfoLayout);
}

// Nothing is changed in here directly. The record reset, for instance, only puts the price of 10
// into a question and leaves the rest to the box's handler.
void GmUIMainLayer::touchMyInfoEvent(Widget& sender)
{
    playSound(Sound::Confirm);
    if (&sender == m_recordResetButton)
        SetMessageBoxS(MsgBoxData::Question(formatText(Text::AskResetRecord, kRecordResetPrice),
                                            std::make_unique<MsgBoxEvtHandlerInitRecord>()));
    else if (&sender == m_nickChangeButton)
        ShowNickChangePop(true);
    else if (&sender == m_titleChangeButton)
        SendWhenConnected(&GmClientSelect::ReqMyAppellationList);
    else if (&sender == m_regionChangeButton)
        OfferRegionMove();
    else if (&sender == m_managerChangeButton)
        ShowManagerBuyPop(true);
    else if (&sender == m_infoSettingButton)
        ShowSettingPopUp(true);
}

// A player in the world league gets a notice instead of the region pop. The ranking page opens the
// same pop in View mode, while this one uses Move.
void GmUIMainLayer::OfferRegionMove()
{
    if (myInfo().m_sRegion == kWorldLeague)
        return SetMessageBoxS(MsgBoxData::Notice(Text::WorldLeagueNoMove));
    using RegionPop = GmUIRegionSelectWithSpecialPop;
    FindPop<RegionPop>(this).with(&RegionPop::Open, RegionPop::Mode::Move);
}

// Writes the name in three places: this page and the player's own rows in the league and friend
// rankings.
void GmUIMainLayer::RefreshNickName()
{
    m_nickText.text(myInfo().m_strNick);
    ShowNickname(m_leagueMyRow, myInfo().m_strNick);
    ShowNickname(m_friendMyRow, myInfo().m_strNick);
}

// The ladder score is printed on the ranking page's ladder button, not on this page.
void GmUIMainLayer::RefreshMyRecord()
{
    m_scoreText.text(formatText(Text::WinsDrawsLosses, myInfo().m_nWin, myInfo().m_nDraw, myInfo().m_nLose));
    find<Label>(m_ladderButton, "f_point").text(Common::FormatComma(myInfo().m_nLadderScore));
}

void GmUIMainLayer::RefreshMyRegion()
{
    m_regionText.text(RegionName(myInfo().m_sRegion));
    RefreshLeagueRegion(myInfo().m_sRegion);

    // The caption of these two tabs depends on the region. setRankingCaptions gives
    // friend_select/f_friend a fixed text, so this has to run after InitRankPage for the region's
    // text to stay.
    const Text league = myInfo().m_sRegion == kWorldLeague ? Text::RankingWorldTab : Text::RankingMyLeagueTab;
    for (const char* tab : {"all_select/f_group", "friend_select/f_friend"})
        find<Label>(m_rankLayout, tab).fontSize(FontSizeByLanguage(40, 30)).text(league);
}

void GmUIMainLayer::RefreshAppellations()
{
    // A title that the table lacks gives null and leaves the label blank.
    const AppellationData* title = CommonDataList::m_pInst->GetAppellationDataByIndex(myInfo().m_sAppellation);
    m_titleText.text(title ? title->appellation : kBlank).fontSize(FontSizeByLanguage(25, 20));
    RefreshAppellation(find<Label>(m_leagueMyRow, "name"), myInfo().m_sAppellation);
    // The friend row takes its title from the player's own entry in the friend list, not from
    // m_MyInfo. Without such an entry that row stays as it was.
    if (const Friend* me = GmGameFriends::m_pInst->GetFriendById(myInfo().m_llUserId))
        RefreshAppellation(find<Label>(m_friendMyRow, "name"), me->m_sAppellation);
}

// Without a current manager it returns early and leaves the texts, the figure and both ranking
// rows untouched.
void GmUIMainLayer::RefreshMyCurrentManagerInfo()
{
    const DBItemManager* manager = GmClientModel::m_pInst->FindCurrentItemManagerItem();
    if (!manager)
        return;
    const ManagerInfoJData* info = CommonDataList::m_pInst->GetManagerInfoJsonData(manager->m_sKind);
    m_managerName.text(info ? info->name : kBlank);
    m_managerExplain.text(info ? info->disc : kBlank);

    // The figures are built once, on the first call that has a manager; later calls only change
    // which one is visible.
    if (!findIfPresent(m_managerPanel, kFaceHolder))
        m_managerPanel.add(makeFaceHolder().position(m_managerPanel.center()));
    GmWidgetUtil::ShowOnlyChild(find(m_managerPanel, kFaceHolder), manager->m_sKind);
    ShowManager(m_leagueMyRow, manager->m_sKind);
    ShowManager(m_friendMyRow, manager->m_sKind);
}

// Announces at most one title per call. With two waiting, the second stays in the list until the
// next call.
void GmUIMainLayer::CheckAppellations()
{
    // Held by reference, so that removing a notice below changes the model's own list.
    std::list<int16_t>& granted = GmClientModel::m_pInst->m_listAppellationNotice;
    if (granted.empty())
        return;
    const AppellationData* title = CommonDataList::m_pInst->GetAppellationDataByIndex(granted.front());
    // Removed before the title is checked, so a title missing from the table is dropped without a
    // box and does not block those behind it. The title pointer leads into the table and outlives
    // the removed number.
    granted.pop_front();
    if (title)
        SetMessageBoxS(newTitleBox(*title));
}
