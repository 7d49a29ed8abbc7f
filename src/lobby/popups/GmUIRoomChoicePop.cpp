/*
 * Lets the player pick entry items and then enter a room of some class or open the list of rooms
 * to watch. The chosen items are recorded nowhere but in the visibility of their marks, which
 * RefreshItemDisc prices and EnterRoom packs into bits. Their cost is held in the model as a
 * negative coin adjustment, so that the lobby can show it before anything is paid. A change to the
 * marks therefore has to be followed by RefreshItemDisc. Coins or hearts that fall short lead to a
 * box in the lobby instead of a request.
 */
#include "lobby/popups/GmUIRoomChoicePop.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

// In the order of the item numbers, which RefreshItemDisc uses as the index.
constexpr std::array kItemNames = {Text::EntryItem1, Text::EntryItem2, Text::EntryItem3};

constexpr int kItemPrice = 500;
constexpr float kRoomZoom = 1.02f;

struct CountFont {
    float size;
    float threeDigitSize;
};

constexpr CountFont kTicketFont = {23, 20};
constexpr CountFont kStockFont = {35, 30};
constexpr int kLargestTwoDigits = 99;

/// An item that the player holds costs nothing.
int priceOfItem(size_t item)
{
    return GmClientModel::m_pInst->m_MyInfo.m_sInItemCnt[item] > 0 ? 0 : kItemPrice;
}

void showCount(const Handle<Label>& label, int count, CountFont font)
{
    // Three digits need a smaller font to fit: a ticket count of 99 is drawn at 23, and one of 100
    // at 20.
    label.fontSize(count > kLargestTwoDigits ? font.threeDigitSize : font.size).text(format("%d", count));
}

void showTickets(const Handle<Label>& label, int tickets)
{
    // The label's parent is hidden with it, so that no empty badge stays behind at 0 tickets.
    label.parent().visible(tickets > 0);
    showCount(label, tickets, kTicketFont);
}

void setCoinAdjust(int32_t adjust)
{
    // The lobby is told at once, since its coin count would otherwise stay at the old value.
    GmClientModel::m_pInst->m_nCoinAdjust = adjust;
    Lobby().with(&GmUIMainLayer::RefreshCoinCount);
}

void offerCoinShop()
{
    Lobby().with(&GmUIMainLayer::SetMessageBoxS, NeedCoinsBox(MsgBoxEvtHandlerGoCoinShop::Closes::RoomChoice));
}

Handle<Button> roomButton(const Node* root, const char* name)
{
    Handle<Button> button = find<Button>(root, name).pressedAction().zoomScale(kRoomZoom);
    GmActoinUtil::SetButtonLightEffectRect(button, 1, 1);
    return button;
}

} // namespace

bool GmUIRoomChoicePop::init()
{
    TakeLayout(kTag, EJSON_UI::RoomChoice, "eJson_StartClassPop");
    m_closeButton = find<Button>(m_pRoot, "close").pressedAction();
    m_watchButton = roomButton(m_pRoot, "start_s");
    // The position in this array is the room class that touchRoomChoiceEvent passes to EnterRoom,
    // so the order matters.
    m_roomButtons = {roomButton(m_pRoot, "start_c"), roomButton(m_pRoot, "start_m"), roomButton(m_pRoot, "start_t")};
    m_beginnerTicketText = find<Label>(m_pRoot, "start_m/t_count");
    m_highTicketText = find<Label>(m_pRoot, "start_t/t_count");
    for (size_t item = 0; item < kInItemCount; ++item) {
        // Widget names count from 1 and items from 0: item 0 is "1_item".
        m_itemButtons[item] = find<Button>(m_pRoot, format("%zu_item", item + 1)).pressedAction();
        m_itemMarks[item] = find(m_itemButtons[item], "select").active(false);
        find<Label>(m_itemButtons[item], "a").text(Text::RoomItemStock);
    }
    InitCaptions();
    return GmUITouchGroup::init();
}

void GmUIRoomChoicePop::InitCaptions()
{
    SetCaptions(m_pRoot, {
                             {"title/f_title", Text::RoomChoiceTitle},
                             {"start_s/f_watch", Text::RoomWatch},
                             {"start_s/f_list", Text::RoomLowPrice},
                             {"start_c/f_single", Text::RoomSingle},
                             {"start_c/f_list", Text::RoomSinglePrice},
                             {"start_m/f_beginner", Text::RoomBeginner},
                             {"start_m/f_heart", Text::RoomHeartPrice},
                             {"start_m/f_coin", Text::RoomLowPrice},
                             {"start_t/f_high", Text::RoomHigh},
                             {"start_t/f_heart", Text::RoomHeartPrice},
                             {"start_t/f_coin", Text::RoomHighPrice},
                             {"back_panel/item", Text::RoomItems},
                         });
}

void GmUIRoomChoicePop::ShowUI(bool show)
{
    if (IsShown() == show)
        return;
    m_pRoot.active(show);
    ListenToButtons(show);
    if (show) {
        PopIn();
        RefreshTicketCount();
        // Marks survive closing, so they are priced again here against the coins and the stock of
        // this moment.
        RefreshItemDisc();
    } else if (!m_keepCoinAdjust) {
        // Takes the cost of the items off the display again, unless m_keepCoinAdjust asks for it
        // to stay.
        setCoinAdjust(0);
    }
}

void GmUIRoomChoicePop::ListenToButtons(bool listen)
{
    const auto bind = [&](const Handle<Button>& button) {
        button.tappable(listen, this, &GmUIRoomChoicePop::touchRoomChoiceEvent);
    };
    bind(m_closeButton);
    bind(m_watchButton);
    std::ranges::for_each(m_roomButtons, bind);
    std::ranges::for_each(m_itemButtons, bind);
}

void GmUIRoomChoicePop::touchRoomChoiceEvent(Widget& sender)
{
    if (&sender == m_closeButton)
        return Close();
    if (&sender == m_watchButton)
        return OpenWatchList();
    for (uint8_t roomClass = 0; roomClass <= RoomClass::kHigh; ++roomClass) {
        if (&sender == m_roomButtons[roomClass])
            EnterRoom(roomClass);
    }
    for (size_t item = 0; item < kInItemCount; ++item) {
        if (&sender == m_itemButtons[item])
            ToggleItem(item);
    }
}

void GmUIRoomChoicePop::RefreshTicketCount()
{
    // The first count belongs to the beginner room and the second to the high one.
    const auto [beginnerTickets, highTickets] = GmClientModel::m_pInst->m_MyInfo.m_sTicketCnt;
    showTickets(m_beginnerTicketText, beginnerTickets);
    showTickets(m_highTicketText, highTickets);
}

void GmUIRoomChoicePop::RefreshInItemCnt()
{
    for (size_t item = 0; item < kInItemCount; ++item) {
        const int stock = GmClientModel::m_pInst->m_MyInfo.m_sInItemCnt[item];
        // An item in stock shows its count, and one that is not shows its price; the two never
        // appear together.
        find(m_itemButtons[item], "a").visible(stock > 0);
        find(m_itemButtons[item], "coin_count").visible(stock <= 0);
        showCount(find<Label>(m_itemButtons[item], "item_count").visible(stock > 0), stock, kStockFont);
    }
}

/// Prices the chosen items in order, and drops those that the coins no longer reach.
void GmUIRoomChoicePop::RefreshItemDisc()
{
    std::string line;
    int32_t cost = 0;
    for (size_t item = 0; item < kInItemCount; ++item) {
        const int price = priceOfItem(item);
        // Compared with m_llCoin, as the loop adds up the cost itself. With 1200 coins, no stock
        // and three marks, the first two come to 1000, the third would need 1500 and loses its
        // mark, and the adjustment becomes -1000. Items in stock have price 0 and are not dropped.
        if (price > 0 && GmClientModel::m_pInst->m_MyInfo.m_llCoin < cost + price)
            m_itemMarks[item].visible(false);
        if (!m_itemMarks[item].isVisible())
            continue;
        cost += price;
        line += (line.empty() ? "" : ", ") + textOf(kItemNames[item]);
    }
    find<Label>(m_pRoot, "effect_back/effect").text(line.empty() ? textOf(Text::NoEntryItems) : line);
    setCoinAdjust(-cost);
}

void GmUIRoomChoicePop::Close()
{
    playSound(Sound::Close);
    ShowUI(false);
}

void GmUIRoomChoicePop::ToggleItem(size_t item)
{
    const bool choose = !m_itemMarks[item].isVisible();
    const int price = priceOfItem(item);
    // Taking a mark off, or choosing an item in stock, needs no coins and skips this check.
    if (choose && price > 0 && GmClientModel::m_pInst->GetSpendableCoins() < price)
        return offerCoinShop();
    m_itemMarks[item].visible(choose);
    if (choose)
        playSound(Sound::Confirm);
    // Runs after the mark has changed, because it reads the marks to work out the text and the
    // cost.
    RefreshItemDisc();
}

void GmUIRoomChoicePop::OpenWatchList()
{
    playSound(Sound::Confirm);
    // Checked before closing, so that the pop-up stays open behind the offer when coins are short.
    if (GmClientModel::m_pInst->GetSpendableCoins() < kWatchPrice)
        return offerCoinShop();
    ShowUI(false);
    SendWhenConnected(&GmClientSelect::ReqWatchingRoomList, 0);
}

void GmUIRoomChoicePop::EnterRoom(uint8_t roomClass)
{
    playSound(Sound::Confirm);
    // Decided by the model, which names what is lacking; the pop-up stays open in either case.
    const GameEntry entry = GmClientModel::m_pInst->IsEnableGame(roomClass);
    if (entry == GameEntry::NoCoins)
        return offerCoinShop();
    if (entry == GameEntry::NoHearts) {
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, NoHeartsBox());
        return;
    }
    uint8_t itemBits = 0;
    for (size_t item = 0; item < kInItemCount; ++item)
        itemBits |= m_itemMarks[item].isVisible() << item;
    SendWhenConnected(&GmClientSelect::ReqEnterRoom, roomClass, itemBits);
}
