/*
 * Shows the player's titles as rows and asks the server for the selected one on closing. ShowUI
 * empties the list at each change and, on opening, adds a row for every title that the table
 * knows, with the title's number attached. A tap only moves the mark between rows.
 */
#include "lobby/popups/GmUIAppellationlist.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "lobby/RankingRow.h"
#include "lobby/RowList.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr ExtraKey<int32_t> kRowTitle = {"title"};
/// A title is the whole row here, where a ranking prints it small.
constexpr float kTitleSize = 30;

} // namespace

bool GmUIAppellationlist::init()
{
    TakeLayout(kTag, EJSON_UI::Titles, "eJson_Appellationlist");
    SetCaptions(m_pRoot, {{"title/f_title", Text::TitleListTitle}});
    m_closeButton = find<Button>(m_pRoot, "close").pressedAction();
    m_list = SetUpList(m_pRoot, "list", "back");
    m_list.with(&ListView::setSelectionListener, [this](ListView& sender) { listViewItemEvt(sender); });
    return GmUITouchGroup::init();
}

void GmUIAppellationlist::ShowUI(bool show)
{
    if (show == IsShown())
        return;
    m_pRoot.active(show);
    m_closeButton.tappable(show, this, &GmUIAppellationlist::touchAppellationlist);
    // Forgotten before the rows go, because MarkRow first writes to the row marked earlier.
    m_markedRow = nullptr;
    RemoveAllRows(m_list.touchable(show));
    if (!show)
        return;
    PopIn();
    PushAppellation();
}

void GmUIAppellationlist::PushAppellation()
{
    for (const int16_t title : GmClientModel::m_pInst->m_vecAppellation)
        AddAppellationData(title);
}

void GmUIAppellationlist::AddAppellationData(int16_t title)
{
    if (CommonDataList::m_pInst->GetAppellationDataByIndex(title))
        RefreshOneItem(AppendRow(m_list), title);
}

void GmUIAppellationlist::RefreshOneItem(const Handle<Widget>& row, int16_t title)
{
    kRowTitle.AttachTo(row, title);
    const Handle<Label> name = find<Label>(row, "name");
    RefreshAppellation(name, title);
    // Set after RefreshAppellation, so that this size is the one that remains.
    name.fontSize(kTitleSize);
    if (title == GmClientModel::m_pInst->m_MyInfo.m_sAppellation)
        MarkRow(row);
}

/// The layout draws the dimmed row as the chosen one.
void GmUIAppellationlist::MarkRow(Widget* row)
{
    m_markedRow.bright(true);
    m_markedRow = Handle(row).bright(false);
}

void GmUIAppellationlist::listViewItemEvt(ListView& sender)
{
    MarkRow(sender.selectedItem());
}

void GmUIAppellationlist::touchAppellationlist(Widget& /*sender*/)
{
    // Has to read the row before ShowUI(false) removes it. With no row selected nothing is sent,
    // and the pop still closes.
    if (const std::optional<int32_t> title = kRowTitle.Of(m_list ? m_list->selectedItem() : nullptr))
        SendWhenConnected(&GmClientSelect::ReqAppellations, static_cast<int16_t>(*title));
    playSound(Sound::Close);
    ShowUI(false);
}
