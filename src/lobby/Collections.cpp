/*
 * Shared helpers for pages of things to buy and wear: finding the tapped slot, marking what is
 * owned, and choosing between a purchase question and a shortage box.
 */
#include "lobby/Collections.h"

#include "app/Captions.h"
#include "lobby/ConfirmHandlers.h"
#include "protocol/model/GmClientModel.h"

#include <algorithm>

namespace {

constexpr Color kInUseColor = {124, 235, 217};
constexpr Color kOwnedColor = {205, 194, 242};

} // namespace

int SlotOf(const std::vector<Handle<Button>>& slots, const Widget& tapped)
{
    // Compares addresses, not contents, so the tapped widget must be the slot's button itself.
    const auto slot = std::ranges::find(slots, &tapped, &Handle<Button>::get);
    return slot != slots.end() ? static_cast<int>(slot - slots.begin()) : kNoSlot;
}

void ShowStateTag(Label* tag, bool inUse)
{
    Handle(tag).text(inUse ? Text::InUse : Text::Owned);
    find(tag, "pill").color(inUse ? kInUseColor : kOwnedColor);
}

MsgBoxData AskIfCoinsSuffice(int price, MsgBoxData question)
{
    // A balance equal to the price is enough.
    return GmClientModel::m_pInst->GetSpendableCoins() >= price ? std::move(question) : NeedCoinsBox();
}

MsgBoxData AskIfDiaSuffice(int price, MsgBoxData question)
{
    return GmClientModel::m_pInst->m_MyInfo.m_nDia >= price ? std::move(question) : NeedDiamondsBox();
}
