/*
 * Keeps the player's badges, managers and keeps in step with the server, and works out what the
 * player can afford to enter. Badges and managers each live in a vector with a map from kind to id
 * beside it, and additions here go through `addItem` so that the two stay together. List payloads
 * replace a collection, while single-item payloads append to it. Look-ups hand out pointers into
 * the vectors, which an addition can invalidate.
 */
#include "app/tables/CommonDataList.h"
#include "protocol/model/FindRecord.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

namespace {

using IdsByKind = std::map<int, int64_t>;

// Items of the same kind all stay in the vector, but the map holds the id of the latest. After ids
// 7 and 9 of kind 3, a search of the vector by kind finds 7 and the map gives 9.
template <class Item>
int64_t addItem(const Item& item, std::vector<Item>& items, IdsByKind& ids)
{
    items.push_back(item);
    return ids[item.m_sKind] = item.m_llId;
}

// Vector and map are cleared together, or the map would still name ids whose items are gone.
template <class Item>
void readItems(OxMemStream& payload, std::vector<Item>& items, IdsByKind& ids)
{
    items.clear();
    ids.clear();
    payload.Repeat(payload.Read<uint16_t>(), [&] { addItem(payload.Read<Item>(), items, ids); });
}

// A leading byte says whether an item follows; when it is 0, callers must read no item.
bool holdsItem(OxMemStream& payload)
{
    return payload.Read<uint8_t>() != 0;
}

// Appends to `out` without clearing it. The pointers lead to list nodes, so they survive additions
// and end only when their own keep is removed.
void selectKeeps(std::list<DBKeepTable>& keeps, bool hearts, std::list<DBKeepTable*>& out)
{
    for (DBKeepTable& keep : keeps)
        if ((keep.m_sKind == KeepKind::kHeart) == hearts)
            out.push_back(&keep);
}

} // namespace

int64_t GmClientModel::GetSpendableCoins() const
{
    int64_t coins = 0;
    // The builtin returns true on overflow, and then the plain balance is used. Normally 500 coins
    // with an adjustment of -200 give 300.
    return __builtin_add_overflow(m_MyInfo.m_llCoin, m_nCoinAdjust, &coins) ? m_MyInfo.m_llCoin : coins;
}

GameEntry GmClientModel::IsEnableGame(uint8_t roomClass) const
{
    const BalanceData* terms = CommonDataList::m_pInst->GetBalance(roomClass);
    // A room class without a balance row gets the same answer as a lack of hearts, and returning
    // here lets `terms` be dereferenced below.
    if (GmGameInfo::m_pInst->m_nHeart <= 0 || !terms)
        return GameEntry::NoHearts;
    // Other classes need no more than a heart. This test also limits the ticket index below to the
    // two classes that have one.
    if (roomClass != RoomClass::kBeginner && roomClass != RoomClass::kHigh)
        return GameEntry::Allowed;

    const bool hasTicket = m_MyInfo.m_sTicketCnt[roomClass - RoomClass::kBeginner] > 0;
    // A ticket stands in for the price. Without one, having exactly the price is enough: 300
    // spendable coins open a room that costs 300.
    return hasTicket || terms->coin <= GetSpendableCoins() ? GameEntry::Allowed : GameEntry::NoCoins;
}

DBItemBadge* GmClientModel::FindBadgeItemBadgeByID(int64_t id)
{
    return FindRecord(m_vecItemBadge, &DBItemBadge::m_llId, id);
}

DBItemBadge* GmClientModel::FindItemBadgeByType(int16_t kind)
{
    return FindRecord(m_vecItemBadge, &DBItemBadge::m_sKind, kind);
}

int64_t GmClientModel::GetBadgeItem(int16_t kind) const
{
    const auto entry = m_mapBadgeByKind.find(kind);
    return entry != m_mapBadgeByKind.end() ? entry->second : kNoId;
}

DBItemManager* GmClientModel::FindItemManagerByID(int64_t id)
{
    return FindRecord(m_vecItemManager, &DBItemManager::m_llId, id);
}

DBItemManager* GmClientModel::FindItemManagerByType(int16_t kind)
{
    return FindRecord(m_vecItemManager, &DBItemManager::m_sKind, kind);
}

void GmClientModel::ItemBadgeSerialize(OxMemStream& payload)
{
    readItems(payload, m_vecItemBadge, m_mapBadgeByKind);
}

void GmClientModel::ItemManagerSerialize(OxMemStream& payload)
{
    readItems(payload, m_vecItemManager, m_mapManagerByKind);
}

int64_t GmClientModel::ItemBadgerAddArray(OxMemStream& payload)
{
    if (!holdsItem(payload))
        return kNoId;
    DBItemBadge badge;
    // Read field by field, unlike the badges in the full list, so the order of this chain is the
    // order in the payload.
    payload >> badge.m_llId >> badge.m_llValue >> badge.m_sKind >> badge.m_sLevel >> badge.m_sOption;
    return addItem(badge, m_vecItemBadge, m_mapBadgeByKind);
}

int64_t GmClientModel::ItemCharAddArray(OxMemStream& payload)
{
    return holdsItem(payload) ? addItem(payload.Read<DBItemManager>(), m_vecItemManager, m_mapManagerByKind) : kNoId;
}

void GmClientModel::KeepSerialize(OxMemStream& payload)
{
    // A stream that is not being read from leaves the keeps as they are.
    if (!payload.IsReading())
        return;
    m_listKeep.clear();
    payload.ReadList(m_listKeep);
}

void GmClientModel::RemoveKeepById(int64_t id)
{
    RemoveRecord(m_listKeep, &DBKeepTable::m_llKeepId, id);
}

void GmClientModel::RemoveAllUseEnableKeep()
{
    m_listKeep.remove_if([](const DBKeepTable& keep) { return keep.m_sKind != KeepKind::kLasting; });
}

void GmClientModel::SetAllKeepOpenStatus()
{
    for (DBKeepTable& keep : m_listKeep)
        keep.m_sOpen = 1;
}

void GmClientModel::GetKeepListOnlyHeart(std::list<DBKeepTable*>& out)
{
    selectKeeps(m_listKeep, true, out);
}

void GmClientModel::GetKeepListByNoHeart(std::list<DBKeepTable*>& out)
{
    selectKeeps(m_listKeep, false, out);
}
