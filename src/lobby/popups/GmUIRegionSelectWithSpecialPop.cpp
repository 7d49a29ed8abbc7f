/*
 * Lists the regions and acts on the chosen one according to the mode given to Open: View requests
 * its ranking, and Move queues a box about moving there. The rows are built on opening and removed
 * on closing. The world league is not a row but a button of its own, handled by touchRegionSelect
 * together with the closing button.
 */
#include "lobby/popups/GmUIRegionSelectWithSpecialPop.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/Regions.h"
#include "lobby/RowList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

void queueBox(MsgBoxData box)
{
    Lobby().with(&GmUIMainLayer::SetMessageBoxS, std::move(box));
}

void viewRanking(int16_t region)
{
    // A false result means that the request was not sent, and the player is told so in a box.
    if (SendWhenConnected(&GmClientSelect::ReqRegionRankByOffset, region, 0))
        return;
    MsgBoxData box = MsgBoxData::Notice(Text::NotConnected, std::make_unique<MsgBoxEvtHandlerNetworkUnConnected>());
    box.title = textOf(Text::NotConnectedTitle);
    queueBox(std::move(box));
}

} // namespace

bool GmUIRegionSelectWithSpecialPop::init()
{
    TakeLayout(kTag, EJSON_UI::RegionChoice, "eJson_SpecialLeageCongPop");
    m_list = SetUpList(m_pRoot, "list", "g1");
    m_list.with(&ListView::setLongPressEnabled, true);
    m_list.with(&ListView::setSelectionListener, [this](ListView& sender) { listViewItemEvt(sender); });
    m_worldButton = find<Button>(m_pRoot, "g13").pressedAction();
    m_closeButton = find<Button>(m_pRoot, "close").pressedAction();
    SetCaptions(m_pRoot, {
                             {"title/f_title", Text::RegionSelectTitle},
                             {"back_panel/inform", Text::RegionSelectHint},
                             {"g13/f_top", Text::WorldLeague},
                         });
    return GmUITouchGroup::init();
}

void GmUIRegionSelectWithSpecialPop::Open(Mode mode)
{
    // Set before the guard in ShowUI, so that the mode changes even if the pop-up is already open.
    m_selectMode = mode;
    ShowUI(true);
}

void GmUIRegionSelectWithSpecialPop::ShowUI(bool show)
{
    if (show == IsShown())
        return;
    m_pRoot.active(show);
    m_list.touchable(show);
    m_worldButton.tappable(show, this, &GmUIRegionSelectWithSpecialPop::touchRegionSelect);
    m_closeButton.tappable(show, this, &GmUIRegionSelectWithSpecialPop::touchRegionSelect);
    if (!show)
        return RemoveAllRows(m_list);
    PopIn();
    // kWorldLeague is both the end of the ordinary regions and the number of the world league
    // itself. Appending in ascending order is what makes a row's index its region.
    for (int region = 0; region < kWorldLeague; ++region)
        find<Label>(AppendRow(m_list), "f_group").text(RegionName(region));
}

void GmUIRegionSelectWithSpecialPop::listViewItemEvt(ListView& sender)
{
    // Without a selection this falls back to region 0.
    const auto region = static_cast<int16_t>(sender.selectedIndex().value_or(0));
    m_selectMode == Mode::View ? viewRanking(region) : queueBox(RegionMoveBox(region, true));
}

void GmUIRegionSelectWithSpecialPop::touchRegionSelect(Widget& sender)
{
    // Both buttons close the pop-up, whereas a tap on a row leaves it open.
    ShowUI(false);
    if (&sender != m_worldButton)
        return;
    playSound(Sound::Confirm);
    if (m_selectMode == Mode::View)
        return viewRanking(kWorldLeague);
    // The world league cannot be chosen as a destination here: in Move mode its button just
    // explains why, with one text for those who already play there and another for the rest.
    const bool playsThere = GmClientModel::m_pInst->m_MyInfo.m_sRegion == kWorldLeague;
    queueBox(MsgBoxData::Notice(playsThere ? Text::WorldLeagueNoMove : Text::WorldLeagueLocked));
}
