/*
 * Shows the ladder ranking and asks for another page each time the list is scrolled to its bottom,
 * as long as the page cursor expects more. Whoever receives a page reports it through `SetPage`
 * and adds its players one by one. `SetPage` has to come after `ShowUI(true)`, which restarts the
 * cursor.
 */
#include "lobby/popups/GmUILadder.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/services/UrlImageManager.h"
#include "lobby/RankingRow.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/Records.h"

bool GmUILadder::init()
{
    TakeLayout(kTag, EJSON_UI::Ladder, "eJson_LadderRank");
    m_list = SetUpList(m_pRoot, "rankers", "with");
    m_list.with(&ListView::setSelectionListener, [this](ListView& sender) { listViewItemEvt(sender); });
    OnListBottom(m_list, [this] { ScrollEvent(); });
    m_closeButton = find<Button>(m_pRoot, "close").pressedAction();
    m_okButton = find<Button>(m_pRoot, "ok").pressedAction();
    SetCaptions(m_pRoot, {{"title/f_title", Text::Ladder}});
    return GmUITouchGroup::init();
}

void GmUILadder::ShowUI(bool show)
{
    // Showing an open ladder again must not restart the cursor while its rows are still listed.
    if (show == IsShown())
        return;
    m_pRoot.active(show);
    m_list.touchable(show);
    m_closeButton.tappable(show, this, &GmUILadder::touchLadderList);
    m_okButton.tappable(show, this, &GmUILadder::touchLadderList);
    if (!show)
        return RemoveAllItem();
    PopIn();
    m_page.Restart();
}

void GmUILadder::RemoveAllItem()
{
    RemoveAllRows(m_list);
    // A picture that arrives late must not be put into a row that is gone.
    UrlImageManager::m_pInst->ClearCallbackByType(UrlImageLoadCompleteCallback::EType::Ladder);
}

void GmUILadder::AddDBRankTable(const DBRankTable& player)
{
    FillRankingRow(AppendRow(m_list), player, player.m_nLadderScore);
}

void GmUILadder::touchLadderList(Widget& /*sender*/)
{
    playSound(Sound::Close);
    ShowUI(false);
}

void GmUILadder::listViewItemEvt(ListView& sender)
{
    // A row without a user id counts as `kNoId`, and selecting it requests nothing.
    if (const int64_t userId = kRowUserId.Of(sender.selectedItem()).value_or(kNoId); userId != kNoId)
        SendWhenConnected(&GmClientSelect::ReqTargetUserInfo, userId, int8_t{0});
}

void GmUILadder::ScrollEvent()
{
    if (m_page.HasMore())
        SendWhenConnected(&GmClientSelect::ReqLadderRank, static_cast<int16_t>(m_page.NextPage()));
}
