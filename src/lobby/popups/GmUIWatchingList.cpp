#include "lobby/popups/GmUIWatchingList.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "framework/text/Format.h"
#include "framework/ui/OxExtraData.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/Records.h"

namespace {

constexpr ExtraKey<int32_t> kRoomId = {"id"};

} // namespace

bool GmUIWatchingList::init()
{
    TakeLayout(kTag, EJSON_UI::WatchList, "eJson_WatchingList");
    SetCaptions(m_pRoot, {{"title/f_title", Text::WatchListTitle}, {"room_name/percentage", Text::WatchProgress}});
    m_pList = SetUpList(m_pRoot, "game_list", "room_name").with(&ListView::setSelectionListener, listViewItemEvt);
    OnListBottom(m_pList, [this] { ScrollEvent(); });
    m_pClose = find<Button>(m_pRoot, "close").touchable(false).pressedAction();
    return GmUITouchGroup::init();
}

void GmUIWatchingList::ShowUI(bool show)
{
    if (IsShown() == show)
        return;
    m_pRoot.active(show);
    m_pList.touchable(show);
    m_pClose.tappable(show, this, &GmUIWatchingList::touchWatcingList);
    m_pages.Restart();
    RemoveAllRows(m_pList);
}

void GmUIWatchingList::ShowPage(int page, std::span<const GmWatchingRoom> rooms)
{
    ShowUI(true);
    if (page == 0)
        RemoveAllRows(m_pList);
    m_pages.Received(page, static_cast<int>(rooms.size()));
    for (const GmWatchingRoom& room : rooms)
        AddWatchingRoomItem(room);
    find(m_pRoot, "empty").visible(HasNoRows(m_pList));
}

void GmUIWatchingList::AddWatchingRoomItem(const GmWatchingRoom& room)
{
    RefreshOneItem(AppendRow(m_pList), room);
}

void GmUIWatchingList::RefreshOneItem(Widget* row, const GmWatchingRoom& room)
{
    kRoomId.AttachTo(row, room.m_nRoomId);
    find<Label>(row, "player").text(format("%s VS %s", room.m_strNick1.c_str(), room.m_strNick2.c_str()));
    find<Label>(row, "class").text(room.IsHighRoom() ? Text::HighRoom : Text::BeginnerRoom);
    find<Label>(row, "percent").text(format("%d%%", room.PercentPlayed()));
}

void GmUIWatchingList::touchWatcingList(Widget& /*sender*/)
{
    playSound(Sound::Close);
    ShowUI(false);
}

void GmUIWatchingList::ScrollEvent() const
{
    if (m_pages.HasMore())
        SendWhenConnected(&GmClientSelect::ReqWatchingRoomList, m_pages.NextPage());
}

void GmUIWatchingList::listViewItemEvt(ListView& sender)
{
    if (const std::optional<int32_t> id = kRoomId.Of(sender.selectedItem()))
        Lobby().with(&GmUIMainLayer::SetMessageBoxS,
                     MsgBoxData::Question(formatText(Text::AskWatch, kWatchPrice),
                                          std::make_unique<MsgBoxEvtHandlerObserverEnterRoom>(*id)));
}
