/*
 * Runs the lobby pop where the player looks through the managers, buys one or switches to one
 * already owned. A kind, counted from 0, ties together the table entry, the slot in the strip and
 * the emoticon list. InitManagerBuyPop attaches the layout and has to run first; ShowManagerBuyPop
 * then gathers the slots and turns the taps on or off. The drawing follows m_managerSlot, which
 * comes from the current manager on opening and from taps on the slots later.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "framework/text/Format.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/OxLuaUIManager.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/Collections.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr const char* kFaceHolder = "ManagerHolder";
constexpr int kFaceZOrder = 2;
/// Shown for a kind that the table lacks.
constexpr int kUsualPrice = 30;
constexpr Size kStripCullingMargin = {400, 0};
constexpr Size kEmoticonCullingMargin = {248, 0};

int kindCount()
{
    return static_cast<int>(CommonDataList::m_pInst->m_mapManagerInfo.size());
}

const ManagerInfoJData* infoOf(int kind)
{
    return CommonDataList::m_pInst->GetManagerInfoJsonData(kind);
}

// Null is how the rest of this code recognises a manager the player does not own.
const DBItemManager* myManagerOf(int kind)
{
    return GmClientModel::m_pInst->FindItemManagerByType(static_cast<int16_t>(kind));
}

// Compares the id of the owned item, not its kind.
bool isActive(const DBItemManager& manager)
{
    return manager.m_llId == GmClientModel::m_pInst->m_MyInfo.m_llCurManagerId;
}

// Widget names in the layout count from 1, so kind 0 is looked up as e1_emoticon_list.
Handle<ScrollView> emoticonsOf(const Node* layout, int kind)
{
    return find<ScrollView>(layout, format("data_badge/sub_panel/e%d_emoticon_list", kind + 1));
}

void addFace(const Handle<Button>& slot, int kind)
{
    OxLuaUIManager& forms = *OxLuaUIManager::m_pInst;
    forms.LoadLuaUIData({"manager_shop.lua"});
    const Handle form = Handle(forms.GetFormSprite("manager")).position({});
    GmWidgetUtil::ShowOnlyChild(form, kind);
    // The holder's name is what lets prepareSlot see that the slot already has its face.
    slot.add(Handle(Widget::create()).name(kFaceHolder).size({1, 1}).position(slot.center()).add(form), kFaceZOrder);
    forms.LoadUseComplete();
}

// Can run again on the same slot at every opening: the price is written anew, but the face is
// added only the first time.
Handle<Button> prepareSlot(const Node* strip, int kind)
{
    Handle slot = find<Button>(strip, format("%dm_back", kind + 1));
    const ManagerInfoJData* info = infoOf(kind);
    find<Label>(slot, "no/count").text(format("%d", info ? info->diamond : kUsualPrice));
    if (!findIfPresent(slot, kFaceHolder))
        addFace(slot, kind);
    return slot;
}

// The handler takes the table's own index cut to eight bits, so an index has to lie between 0 and
// 255.
MsgBoxData purchaseBox(const ManagerInfoJData& info)
{
    auto handler = std::make_unique<MsgBoxEvtHandlerBuyManager>(static_cast<uint8_t>(info.index));
    return AskIfDiaSuffice(info.diamond,
                           MsgBoxData::Question(formatText(Text::AskBuyManager, info.diamond), std::move(handler)));
}

} // namespace

void GmUIMainLayer::InitManagerBuyPop()
{
    m_managerLayout = AttachLayout(*this, EJSON_UI::Managers, "eJson_ManagerPop");
    m_managerClose = find<Button>(m_managerLayout, "close").pressedAction();
    m_managerBuyButton = find<Button>(m_managerLayout, "manager_back/gat").pressedAction();

    find<ScrollView>(m_managerLayout, "list_manager")
        .with(&ScrollView::jumpTo, 0.f)
        .with(&ScrollView::setBounceEnabled, true)
        .with(&ScrollView::setCullingMargin, kStripCullingMargin);
    for (int kind = 0; kind < kindCount(); ++kind)
        emoticonsOf(m_managerLayout, kind).with(&ScrollView::setCullingMargin, kEmoticonCullingMargin);
    SetCaptions(m_managerLayout, {
                                     {"title/f_title", Text::ManagerTitle},
                                     {"select_back/emo", Text::ManagerEmoticons},
                                     {"select_back/manager", Text::ManagerList},
                                     {"select_back/f_buy", Text::ManagerBuy},
                                 });
    // Comes last because hiding the pop already uses the layout, the close button and the buy
    // button found above.
    ShowManagerBuyPop(false);
}

void GmUIMainLayer::ShowManagerBuyPop(bool show)
{
    const Handle strip = find<ScrollView>(m_managerLayout.active(show), "list_manager").touchable(show);
    if (show) {
        // Emptied first so that a second opening does not append the slots twice; the position in
        // this vector has to equal the kind.
        m_managerSlots.clear();
        for (int kind = 0; kind < kindCount(); ++kind)
            m_managerSlots.push_back(prepareSlot(strip, kind));
    }
    // On closing, these are the slots kept from the last opening, so their taps are switched off
    // too.
    for (const Handle<Button>& slot : m_managerSlots)
        slot.tappable(show, this, &GmUIMainLayer::touchManagerPop);
    m_managerClose.tappable(show, this, &GmUIMainLayer::touchManagerPop);
    m_managerBuyButton.tappable(show, this, &GmUIMainLayer::touchManagerPop);

    if (show)
        return RefreshManagerBuyPopByCurrentItemManager();
    m_managerSlot = kNoSlot;
    RefreshManagerBuyUpInfoByPos(kNoSlot);
}

// Clears the selection first, because a null manager makes the next method keep whatever
// m_managerSlot holds.
void GmUIMainLayer::RefreshManagerBuyPopByCurrentItemManager()
{
    m_managerSlot = kNoSlot;
    RefreshManagerBuyPopByItemManager(GmClientModel::m_pInst->FindCurrentItemManagerItem());
}

// Null means "redraw with the present selection", which is how SelectManagerSlot uses it after
// setting the slot itself.
void GmUIMainLayer::RefreshManagerBuyPopByItemManager(const DBItemManager* manager)
{
    if (manager)
        m_managerSlot = manager->m_sKind;
    RefreshManagerBuyUpInfoByPos(m_managerSlot);
    RefreshManagerBuyInScrollINfo();
}

// An owned manager shows its install mark in place of the price, and only the active one has the
// state tag set.
void GmUIMainLayer::RefreshManagerBuyInScrollINfo()
{
    for (int kind = 0; const Handle<Button>& slot : m_managerSlots) {
        const DBItemManager* manager = myManagerOf(kind);
        find(slot, "install").visible(manager != nullptr);
        ShowStateTag(find<Label>(slot, "install/condition"), manager && isActive(*manager));
        find(slot, "no").visible(!manager);
        // The counter moves on here, so whatever needs this slot's kind has to stand above this
        // statement.
        find(slot, "sel").visible(kind++ == m_managerSlot);
    }
}

// A kind without a table entry, such as kNoSlot on closing, blanks both texts and takes the buy
// button away. Kind 2 switches on e3_emoticon_list and switches the other lists off.
void GmUIMainLayer::RefreshManagerBuyUpInfoByPos(int kind)
{
    const Handle detail = find(m_managerLayout, "data_badge/sub_panel");
    const ManagerInfoJData* info = infoOf(kind);
    GmWidgetUtil::ShowNumbered(detail, "%d_select_manager", kindCount(), kind + 1);
    find<Label>(detail, "manager_name").text(info ? info->name : kBlank);
    find<Label>(detail, "explanation").text(info ? info->disc : kBlank);
    for (int listed = 0; listed < kindCount(); ++listed)
        emoticonsOf(m_managerLayout, listed).active(listed == kind);
    m_managerBuyButton.active(info && !myManagerOf(kind));
}

void GmUIMainLayer::touchManagerPop(Widget& sender)
{
    if (&sender == m_managerClose) {
        playSound(Sound::Close);
        ShowManagerBuyPop(false);
    } else if (&sender == m_managerBuyButton) {
        playSound(Sound::Close);
        // Looks up the entry and the ownership at the moment of the tap, so no box opens for a
        // kind that is missing from the table or already owned.
        if (const ManagerInfoJData* info = infoOf(m_managerSlot); info && !myManagerOf(m_managerSlot))
            SetMessageBoxS(purchaseBox(*info));
    } else {
        SelectManagerSlot(SlotOf(m_managerSlots, sender));
    }
}

// Tapping an owned but inactive manager only sends the change request and leaves m_managerSlot
// alone. An unowned or already active one is selected at once, without the server.
void GmUIMainLayer::SelectManagerSlot(int kind)
{
    playSound(Sound::Confirm);
    if (const DBItemManager* manager = myManagerOf(kind); manager && !isActive(*manager)) {
        SendWhenConnected(&GmClientSelect::ReqChangeManager, manager->m_llId); // Its answer moves the selection.
        return;
    }
    m_managerSlot = kind;
    RefreshManagerBuyPopByItemManager(nullptr);
}
