/*
 * Sells coins and heart upgrades for diamonds in two pop-up shops. Both are built inactive from
 * the offer tables, with the same order in a table as in its list of row buttons, so that
 * touchShopEvent can turn a tapped button back into its offer. A tap on an offer opens a message
 * box: a question when it can be had, otherwise a notice or the box about missing diamonds. Taken
 * flags are read when the heart shop opens or closes, the balance at the tap.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

namespace {

using Closes = MsgBoxEvtHandlerGoDiaShop::Closes;

/// The server knows an offer by its price.
struct Offer {
    const char* row;
    int16_t dia;
    // Coins for a pack, or the rise of the heart cap. The refill leaves it 0, since its row shows
    // a text instead.
    int amount;
    /// The profile flag that closes an offer which can be taken only once.
    int64_t takenFlag = 0;
};

constexpr Offer kCoinPacks[] = {{"a", 10, 2000}, {"b", 20, 4200}, {"c", 30, 6600}, {"d", 40, 9600}, {"e", 50, 13300}};
constexpr Offer kHeartRefill = {"a", 10, 0};
// The position here is also the index into m_heartShopItems, so rows and buttons must stay in the
// same order.
constexpr Offer kHeartCapRaises[] = {
    {"b", 200, 5, ProfileFlag::kFirstHeartRaise},
    {"c", 300, 10, ProfileFlag::kSecondHeartRaise},
    {"d", 400, 20, ProfileFlag::kThirdHeartRaise},
};

constexpr float kPressedRowZoom = 1.02f;

struct ShopSetText {
    /// `money` is what the row gives, and `number` its price.
    static void Set(const Node* row, const std::string& money, int number)
    {
        find<Label>(row, "monry").text(money);
        find<Label>(row, "f_number").text(std::to_string(number));
        find<Label>(row, "f_buy").text(Text::ShopBuy);
    }
};

Handle<Panel> addShop(Node& lobby, EJSON_UI layout, const char* name, Text title)
{
    Handle<Panel> shop = AttachLayout(lobby, layout, name).active(false);
    find<Button>(shop, "close").pressedAction();
    find<Label>(shop, "title/f_title").text(title);
    return shop;
}

// Rows start untouchable and get their tap handler from the Show methods, so a hidden shop does
// not react.
Handle<Button> setUpRow(const Node* shop, const Offer& offer, const std::string& goods)
{
    const Handle<Button> row = find<Button>(shop, offer.row);
    ShopSetText::Set(row, goods, offer.dia);
    return row.touchable(false).pressedAction().zoomScale(kPressedRowZoom);
}

/// False when there was nothing to change.
bool switchShop(const Handle<Panel>& shop, bool show)
{
    // The early exit keeps a repeated call from replaying the pop-in or setting the rows' handlers
    // again.
    if (shop.isVisible() == show)
        return false;
    if (show)
        GmActoinUtil::PopIn(find(shop, "box"));
    shop.active(show);
    return true;
}

bool canAfford(const Offer& offer)
{
    // An exact balance is enough: 200 diamonds pay for an offer of 200.
    return GmClientModel::m_pInst->m_MyInfo.m_nDia >= offer.dia;
}

template <class Handler>
MsgBoxData exchangeQuestion(const Offer& offer, Text question, Text title)
{
    // The text takes the amount and then the price, while the handler gets the price alone, as
    // that identifies the offer. Pack "b" asks with 4200 and 20 and hands on 20.
    MsgBoxData box =
        MsgBoxData::Question(formatText(question, offer.amount, offer.dia), std::make_unique<Handler>(offer.dia));
    box.title = textOf(title);
    return box;
}

MsgBoxData coinPackBox(const Offer& pack)
{
    if (!canAfford(pack))
        return NeedDiamondsBox(Closes::CoinShop);
    return exchangeQuestion<MsgBoxEvtHandlerTransGoldToCoin>(pack, Text::AskBuyCoins, Text::BuyCoinsTitle);
}

MsgBoxData heartCapBox(const Offer& raise)
{
    if (!canAfford(raise))
        return NeedDiamondsBox(Closes::HeartShop);
    return exchangeQuestion<MsgBoxEvtHandlerTransHeartMaxToDia>(raise, Text::AskRaiseHeartCap,
                                                                Text::RaiseHeartCapTitle);
}

MsgBoxData heartRefillBox()
{
    // Tested before the price, so a player with full hearts is told so even when short of
    // diamonds. A count above the cap is full too.
    if (GmGameInfo::m_pInst->m_nHeart >= GmGameInfo::m_pInst->m_sHeartCap)
        return MsgBoxData::Notice(Text::HeartsFull);
    if (!canAfford(kHeartRefill))
        return NeedDiamondsBox(Closes::HeartShop);
    return MsgBoxData::Question(Text::AskRefillHearts, std::make_unique<MsgBoxEvtHandlerTransDiaToHeart>());
}

} // namespace

void GmUIMainLayer::InitShopCoinPopPage()
{
    m_coinShopLayout = addShop(*this, EJSON_UI::CoinShop, "eJson_ShopCoinPop", Text::CoinShopTitle);
    m_coinShopClose = find<Button>(m_coinShopLayout, "close");
    for (const Offer& pack : kCoinPacks)
        m_coinShopItems.push_back(setUpRow(m_coinShopLayout, pack, std::to_string(pack.amount)));
}

void GmUIMainLayer::InitShopHeartPopPage()
{
    m_heartShopLayout = addShop(*this, EJSON_UI::HeartShop, "eJson_ShopHeartPop", Text::HeartShopTitle);
    m_heartShopClose = find<Button>(m_heartShopLayout, "close");
    // Kept out of m_heartShopItems, since an extra entry there would shift each raise away from
    // its place in the table.
    m_heartShopFirst = setUpRow(m_heartShopLayout, kHeartRefill, textOf(Text::HeartShopRefill));
    for (const Offer& raise : kHeartCapRaises)
        m_heartShopItems.push_back(setUpRow(m_heartShopLayout, raise, format("+%d", raise.amount)));
    SetCaptions(m_heartShopLayout,
                {{"box/full", Text::HeartShopRefillHeading}, {"box/max", Text::HeartShopCapHeading}});
}

void GmUIMainLayer::ShowCoinShopPop(bool show)
{
    if (!switchShop(m_coinShopLayout, show))
        return;
    for (const Handle<Button>& row : m_coinShopItems)
        row.tappable(show, this, &GmUIMainLayer::touchShopEvent);
    m_coinShopClose.tappable(show, this, &GmUIMainLayer::touchShopEvent);
}

void GmUIMainLayer::ShowHeartShopPop(bool show)
{
    if (!switchShop(m_heartShopLayout, show))
        return;
    // The loop runs over the buttons but reads the table by the same index. A raise already taken
    // stays untappable and shows its mark.
    for (size_t i = 0; i < m_heartShopItems.size(); ++i) {
        const bool taken = GmClientModel::m_pInst->m_MyInfo.HasFlag(kHeartCapRaises[i].takenFlag);
        m_heartShopItems[i].tappable(show && !taken, this, &GmUIMainLayer::touchShopEvent);
        find(m_heartShopItems[i], "complete").visible(taken);
    }
    m_heartShopFirst.tappable(show, this, &GmUIMainLayer::touchShopEvent);
    m_heartShopClose.tappable(show, this, &GmUIMainLayer::touchShopEvent);
}

void GmUIMainLayer::touchShopEvent(Widget& sender)
{
    // Answered before the sound is chosen, so the refill row plays none here.
    if (&sender == m_heartShopFirst)
        return SetMessageBoxS(heartRefillBox());

    const bool closing = &sender == m_coinShopClose || &sender == m_heartShopClose;
    playSound(closing ? Sound::Close : Sound::Confirm);
    // SlotOf gives kNoSlot for a button outside the list, which lets the chain try the next one.
    // The third coin row gives slot 2, hence pack "c" with 6600 coins for 30 diamonds.
    if (&sender == m_coinShopClose)
        ShowCoinShopPop(false);
    else if (&sender == m_heartShopClose)
        ShowHeartShopPop(false);
    else if (const int pack = SlotOf(m_coinShopItems, sender); pack != kNoSlot)
        SetMessageBoxS(coinPackBox(kCoinPacks[pack]));
    else if (const int raise = SlotOf(m_heartShopItems, sender); raise != kNoSlot)
        SetMessageBoxS(heartCapBox(kHeartCapRaises[raise]));
}
