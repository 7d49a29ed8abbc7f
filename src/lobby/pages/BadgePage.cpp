/*
 * Runs the page where badges are viewed, worn, upgraded, reset and bought. The init methods
 * collect the widgets, and the refresh methods redraw them from the client model and the badge
 * table. The selected kind, m_badgeSlot, ties the parts together: the slots, the detail panel and
 * the touch handler go by it. Purchases, upgrades and resets are not carried out here but offered
 * in message boxes, whose handlers hold the kind or the id of the badge.
 */
#include "app/Captions.h"
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "lobby/Collections.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr int kBadgePictureCount = 8;
/// Each level has a mark, and unlocks the ability of one row.
constexpr int kMostLevels = 5;
constexpr int kUpgradePrice = 400;
constexpr float kSlotZoom = 1.02f;

constexpr int kAbilityIconTag = 1003;
constexpr float kAbilityIconScale = 0.75f;
constexpr Color kActiveAbilityColor = {42, 122, 187};
constexpr Color kLockedAbilityColor = {255, 0, 0};
constexpr Color kAbsentAbilityColor = {128, 128, 128};
constexpr Color kUnlitMarkColor = {199, 152, 212};
constexpr uint8_t kUnlitMarkOpacity = 90;

const BadgeInfoData* infoOf(int kind)
{
    return CommonDataList::m_pInst->GetBadgeInfo(kind);
}

const DBItemBadge* myBadgeOf(int kind)
{
    return GmClientModel::m_pInst->FindItemBadgeByType(static_cast<int16_t>(kind));
}

int levelOf(const DBItemBadge* badge)
{
    return badge ? badge->m_sLevel : 0;
}

bool isForSale(const BadgeInfoData& info)
{
    return info.buytype == "coin" || info.buytype == "dia";
}

/// The player's level from which coins can buy that kind.
int levelToBuy(int kind)
{
    constexpr int kMoon = 4;
    constexpr int kSun = 5;
    constexpr int kMoonLevel = 25;
    constexpr int kSunLevel = 40;
    return kind == kMoon ? kMoonLevel : kind == kSun ? kSunLevel : 0;
}

// What `accum` means depends on `buytype`: 12 reads "Lv 12" for "level", is put into the
// invitation text for "invite", and stays a bare "12" otherwise, as for a price in coins or
// diamonds.
std::string requirementOf(const BadgeInfoData& info)
{
    if (info.buytype == "invite")
        return formatText(Text::BadgeInvitesNeeded, info.accum);
    return format(info.buytype == "level" ? "Lv %d" : "%d", info.accum);
}

// Shows at most one of the two icons; a kind that is earned by level or invitations shows neither.
void showCurrency(const Node* parent, const BadgeInfoData& info)
{
    for (const char* currency : {"coin", "dia"})
        find(parent, currency).visible(info.buytype == currency);
}

void showLevelMarks(const Node* parent, int level)
{
    for (int mark = 1; mark <= kMostLevels; ++mark) {
        // Level 3 lights marks 1 to 3 and leaves 4 and 5 visible but faint.
        const bool lit = mark <= level;
        find(parent, format("level_%d", mark))
            .visible(true)
            .color(lit ? kWhite : kUnlitMarkColor)
            .opacity(lit ? kOpaque : kUnlitMarkOpacity);
    }
}

void showSlot(const Node* slot, int kind, bool selected)
{
    // For a kind missing from the table the requirement and currency stay as they were, while the
    // marks and the state below are still brought up to date.
    if (const BadgeInfoData* info = infoOf(kind)) {
        find<Label>(slot, "count").text(requirementOf(*info));
        showCurrency(slot, *info);
    }
    const DBItemBadge* badge = myBadgeOf(kind);
    const DBItemBadge* worn = GmClientModel::m_pInst->FindCurrentItemBadgeItem();
    showLevelMarks(slot, levelOf(badge));
    ShowStateTag(find<Label>(slot, "state/f_state").visible(badge != nullptr), worn && worn->m_sKind == kind);
    find(slot, "no").visible(!badge);
    find(slot, "sel").visible(selected);
}

/// Made on first use, in the place of the row's lock.
Handle<OxUIPictureBox> abilityIconOf(const Handle<Widget>& row)
{
    // The icon is looked up by its tag first, since every refresh passes here and would otherwise
    // stack another icon on the row.
    if (!findByTag(row, kAbilityIconTag))
        row.add(Handle(OxUIPictureBox::create(Sheet::kAbilityIcons))
                    .name("abilitys")
                    .tag(kAbilityIconTag)
                    .position(find(row, "lock").position())
                    .scale(kAbilityIconScale));
    return findByTag<OxUIPictureBox>(row, kAbilityIconTag);
}

/// `place` counts from 0; `badge` is null for a kind that I do not own.
void showAbility(const Handle<Widget>& row, int place, const DBItemBadge* badge, int maxLevel)
{
    // With a badge of level 2 whose kind goes up to 3, places 0 and 1 are active, place 2 is
    // locked, and places 3 and 4 do not exist for that kind.
    const bool active = place < levelOf(badge);
    const bool exists = place < maxLevel;
    const Handle icon = abilityIconOf(row).visible(active);
    find(row, "lock").visible(!active && exists);
    find(row, "no").visible(!active && !exists);

    const Handle stat = find<Label>(row, "stat");
    if (!badge || !exists) {
        stat.color(kAbsentAbilityColor).text(exists ? Text::BadgeAbilityUnknown : Text::BadgeAbilityNone);
        return;
    }
    const BadgeAbiltiy* ability =
        CommonDataList::m_pInst->GetBadgeAbility(badge->m_sOption[static_cast<size_t>(place)]);
    stat.color(active ? kActiveAbilityColor : kLockedAbilityColor).text(ability ? ability->disc : kBlank);
    if (ability)
        icon.with(&OxUIPictureBox::SetActiveFrame, static_cast<unsigned>(ability->pid));
}

MsgBoxData purchaseBox(const BadgeInfoData& info)
{
    const auto ask = [&info](Text question) {
        return MsgBoxData::Question(formatText(question, info.accum),
                                    std::make_unique<MsgBoxEvtHandlerBuyBadge>(static_cast<uint8_t>(info.index)));
    };
    if (info.buytype == "dia")
        return AskIfDiaSuffice(info.accum, ask(Text::AskBuyBadgeForDiamonds));
    // Only purchases with coins depend on the player's level: kind 4 needs level 25, kind 5 needs
    // 40, and the others need none. This comes before the coins are checked, so a player below the
    // level learns of that first.
    if (CommonDataList::m_pInst->GetLvByExp(GmClientModel::m_pInst->m_MyInfo.m_nExp) < levelToBuy(info.index))
        return MsgBoxData::Notice(Text::BadgeLevelTooLow);
    return AskIfCoinsSuffice(info.accum, ask(Text::AskBuyBadgeForCoins));
}

MsgBoxData upgradeBox(const DBItemBadge& badge)
{
    // The connection is checked before the price, so without a session the player hears of that
    // and not of missing coins.
    if (!ConnectedGameSession())
        return NotConnectedBox();
    return AskIfCoinsSuffice(kUpgradePrice,
                             MsgBoxData::Question(formatText(Text::AskUpgradeBadge, kUpgradePrice),
                                                  std::make_unique<MsgBoxEvtHandlerUpgradeBadge>(badge.m_llId)));
}

MsgBoxData resetBox(const DBItemBadge& badge)
{
    const BadgeInfoData* info = infoOf(badge.m_sKind);
    if (!info)
        return NeedCoinsBox();
    auto handler = std::make_unique<MsgBoxEvtHandlerInitBadge>(badge.m_llId);
    return AskIfCoinsSuffice(info->resetcoin, MsgBoxData::Question(Text::AskResetBadge, std::move(handler)));
}

} // namespace

void GmUIMainLayer::InitBadgeBuyPage()
{
    m_badgeLayout.visible(true);
    const int kindCount = static_cast<int>(CommonDataList::m_pInst->m_mapBadgeInfo.size());
    // Widgets are numbered from 1 but stored from 0, so "1db_back" becomes slot 0. The position in
    // m_badgeSlots is then used as the badge kind, which is why the order of insertion matters.
    for (int number = 1; number <= kindCount; ++number)
        m_badgeSlots.push_back(find<Button>(m_badgeLayout, format("badge_back/%db_back", number))
                                   .pressedAction()
                                   .zoomScale(kSlotZoom)
                                   .tappable(true, this, &GmUIMainLayer::touchBuyBadgePage));
    InitBadgeDetail(find(m_badgeLayout, "data_badge"));
    SetCaptions(m_badgeLayout, {
                                   {"title/f_title", Text::BadgeTitle},
                                   {"data_badge/f_skin", Text::BadgeSkin},
                                   {"data_badge/lvup/f_lv", Text::BadgeUpgrade},
                                   {"data_badge/f_reset", Text::BadgeReset},
                                   {"data_badge/f_buy", Text::BadgeBuy},
                               });
}

void GmUIMainLayer::InitBadgeDetail(const Node* detail)
{
    // The pictures follow the same shift as the slots: "select_badge1" is at index 0 and belongs
    // to kind 0.
    for (int number = 1; number <= kBadgePictureCount; ++number)
        m_badgeItems.push_back(find(detail, format("select_badge%d", number)));
    for (int number = 1; number <= kMostLevels; ++number) {
        m_badgeAbilityLists.push_back(find(detail, format("%dlist", number)));
        find<Label>(m_badgeAbilityLists.back(), "stat").fontSize(FontSizeByLanguage(23, 20));
    }
    m_badgeUpgradeButton = find<Button>(detail, "lvup").pressedAction();
    m_badgeSkinButton = find<Button>(detail, "skin").pressedAction();
    m_badgeResetButton = find<Button>(detail, "all_reset").pressedAction();
    m_badgeBuyButton = find<Button>(detail, "buy").pressedAction();
    m_badgeLevel = find<Label>(detail, "sub_panel/back_lv/f_lv");
    // Looked up inside the upgrade button, so that button must have been found already.
    m_badgePrice = find<Label>(m_badgeUpgradeButton, "price");
    // This button works whatever badge is selected, so it is made tappable here; the other three
    // are switched by RefreshBadgeButtons.
    m_badgeSkinButton.tappable(true, this, &GmUIMainLayer::touchBuyBadgePage);
}

void GmUIMainLayer::RefreshCurrentBadgeItem()
{
    // Clears the selection first, because a null badge leaves m_badgeSlot untouched below. Without
    // this, a player who wears no badge would return to the slot chosen last.
    m_badgeSlot = kNoSlot;
    RefreshBadgeBuyPopByItemBadge(GmClientModel::m_pInst->FindCurrentItemBadgeItem());
}

void GmUIMainLayer::RefreshBadgeBuyPopByItemBadge(const DBItemBadge* badge)
{
    // A null badge means "redraw what is selected", which SelectBadgeSlot relies on after it has
    // set the slot itself.
    if (badge)
        m_badgeSlot = badge->m_sKind;
    RefreshBadgeBuyUpInfoByPos(m_badgeSlot);
    RefreshBadgeBuyInScrollInfo();
}

void GmUIMainLayer::RefreshBadgeBuyInScrollInfo()
{
    for (int kind = 0; const Handle<Button>& slot : m_badgeSlots) {
        showSlot(slot, kind, kind == m_badgeSlot);
        ++kind;
    }
}

void GmUIMainLayer::RefreshBadgeBuyUpInfoByPos(int kind)
{
    const DBItemBadge* badge = myBadgeOf(kind);
    const BadgeInfoData* info = infoOf(kind);
    // An unknown kind is drawn with all five ability rows and a blank name.
    const int maxLevel = info ? info->maxlv : kMostLevels;

    // The marks are set on every picture, though only the one of the selected kind is visible.
    for (int pictured = 0; const Handle<Widget>& picture : m_badgeItems)
        showLevelMarks(picture.visible(pictured++ == kind), levelOf(badge));
    for (int place = 0; const Handle<Widget>& row : m_badgeAbilityLists)
        showAbility(row, place++, badge, maxLevel);
    find<Label>(m_badgeLayout, "badge_name").text(info ? info->name : kBlank);
    m_badgeLevel.text(format("Lv%d", levelOf(badge)));

    const bool mastered = badge && badge->m_sLevel >= maxLevel;
    m_badgePrice.text(mastered ? textOf(Text::Done) : format("%d", badge ? kUpgradePrice : 0));
    find(m_badgeUpgradeButton.bright(!mastered), "coin").visible(!mastered);
    find(m_badgeUpgradeButton, "done").visible(mastered);
    RefreshBadgeButtons(badge != nullptr, info);
}

void GmUIMainLayer::RefreshBadgeButtons(bool owned, const BadgeInfoData* info)
{
    // Visibility and touch are switched together, so a button that is not offered cannot be tapped
    // either.
    const auto offer = [this](const Handle<Button>& button, bool offered) {
        button.visible(offered).tappable(offered, this, &GmUIMainLayer::touchBuyBadgePage);
    };
    offer(m_badgeUpgradeButton, owned);
    offer(m_badgeResetButton, owned);
    offer(m_badgeBuyButton, !owned && info && isForSale(*info));
    find(m_badgeLayout, "not_for_sale").visible(!owned && info && !isForSale(*info));

    find<Label>(m_badgeResetButton, "01").text(owned ? Text::BadgeResetOwned : Text::BadgeResetNotOwned);
    find<Label>(m_badgeResetButton, "price").text(info ? Common::FormatComma(info->resetcoin) : kBlank);
    if (info)
        showCurrency(m_badgeBuyButton, *info);
}

void GmUIMainLayer::touchBuyBadgePage(Widget& sender)
{
    // Looked up anew on each touch, since the badge may have changed after the buttons were drawn.
    // The conditions in the branches below therefore repeat those under which the buttons are
    // offered.
    const DBItemBadge* badge = myBadgeOf(m_badgeSlot);
    const BadgeInfoData* info = infoOf(m_badgeSlot);

    if (&sender == m_badgeSkinButton) {
        playSound(Sound::Confirm);
        SendWhenConnected(&GmClientSelect::ReqMySkinList);
    } else if (&sender == m_badgeBuyButton) {
        playSound(Sound::Close);
        if (!badge && info && isForSale(*info))
            SetMessageBoxS(purchaseBox(*info));
    } else if (&sender == m_badgeUpgradeButton) {
        // A fully upgraded badge keeps its button tappable, only dull, so the level has to be
        // tested here. Such a tap does nothing.
        if (badge && info && badge->m_sLevel < info->maxlv)
            SetMessageBoxS(upgradeBox(*badge));
    } else if (&sender == m_badgeResetButton) {
        playSound(Sound::Close);
        if (badge)
            SetMessageBoxS(resetBox(*badge));
    } else {
        // Any sender that is not one of the four buttons is taken for a slot.
        SelectBadgeSlot(SlotOf(m_badgeSlots, sender));
    }
}

void GmUIMainLayer::SelectBadgeSlot(int kind)
{
    playSound(Sound::Confirm);
    const bool changed = std::exchange(m_badgeSlot, kind) != kind;
    RefreshBadgeBuyPopByItemBadge(nullptr);
    if (const DBItemBadge* badge = myBadgeOf(kind); badge && changed)
        SendWhenConnected(&GmClientSelect::ReqChangeBadge, badge->m_llId);
}
