/*
 * Reads the records out of packets, field by field. The order of each chain of reads is the wire
 * format, which often differs from the order of declaration, so neither the order nor the width of
 * a field can change on its own. Fields with a limited range are checked after reading, through
 * limit and CheckedRange, so a bad value is replaced without disturbing the reads that follow.
 */
#include "protocol/Records.h"

namespace {

template <class Field>
void limit(const char* name, Field& field, int first, int last)
{
    // A stray value becomes the first of the range, not the nearest: manager 7 in 0..4 turns into
    // 0, not 4.
    field = static_cast<Field>(CheckedRange(name, field, first, last, first));
}

template <class Field>
void limitManager(Field& manager)
{
    limit("manager", manager, 0, kManagerCount - 1);
}

/// Those that there is no room for are read and dropped.
void readAbilities(OxMemStream& payload, BoardUser& user)
{
    size_t kept = 0;
    payload.Repeat(payload.Read<int8_t>(), [&] {
        // Read before the test for room, so that with ten abilities the last two are still
        // consumed. Otherwise the ladder score and skin behind them would be read from the wrong
        // bytes.
        const auto ability = payload.Read<int8_t>();
        if (kept < user.m_cAbility.size())
            user.m_cAbility[kept++] = ability;
    });
    // The number kept, not the number sent, so it never exceeds the size of the array.
    user.m_cAbilityCnt = static_cast<int8_t>(kept);
}

} // namespace

int64_t DBUserTable::Read(OxMemStream& payload)
{
    int64_t serverResetTime = 0;
    // m_nExtra4 is not in this sequence and keeps its value.
    payload >> m_llUserId >> m_strNick >> m_strExtra >> m_nDia >> m_llCoin >> m_llCurBadgeId >> m_llCurManagerId;
    payload >> m_nWin >> m_nLose >> m_nDraw >> m_llFlags >> m_nExp >> m_nExtra1 >> m_nLeagueScore;
    payload >> m_sRegion >> m_sAppellation >> m_sInItemCnt >> m_sTicketCnt >> m_cExtra5;
    payload >> m_llLastResetTime >> serverResetTime >> m_sExtra2 >> m_sSeasonPlayCnt;
    return serverResetTime;
}

OxMemStream& operator>>(OxMemStream& payload, DBItemBadge& badge)
{
    return payload >> badge.m_llId >> badge.m_llValue >> badge.m_sLevel >> badge.m_sKind >> badge.m_sOption;
}

OxMemStream& operator>>(OxMemStream& payload, DBItemManager& manager)
{
    payload >> manager.m_llId >> manager.m_llValue >> manager.m_sKind;
    limitManager(manager.m_sKind);
    return payload;
}

OxMemStream& operator>>(OxMemStream& payload, DBKeepTable& keep)
{
    payload >> keep.m_llKeepId >> keep.m_llValue >> keep.m_sValue2 >> keep.m_sOpen >> keep.m_sKind;
    return payload >> keep.m_sCount >> keep.m_sStringIdx >> keep.m_strText;
}

OxMemStream& operator>>(OxMemStream& payload, DBRankTable& row)
{
    payload >> row.m_llUserId >> row.m_nRank >> row.m_strNick >> row.m_nScore >> row.m_sAppellation;
    payload >> row.m_strText2 >> row.m_nLadderScore >> row.m_sManager;
    limitManager(row.m_sManager);
    return payload;
}

OxMemStream& operator>>(OxMemStream& payload, ArchiveData& archive)
{
    return payload >> archive.m_sIndex;
}

OxMemStream& operator>>(OxMemStream& payload, ReplayData& replay)
{
    payload >> replay.m_llReplayId >> replay.m_nPoint >> replay.m_strPlayer >> replay.m_strDay;
    // The wire holds eight bytes here. Reading straight into the 32-bit field would leave four of
    // them to spoil the next record.
    replay.m_nTime = static_cast<int32_t>(payload.Read<int64_t>());
    return payload;
}

OxMemStream& operator>>(OxMemStream& payload, ReplayTargetData& target)
{
    return payload >> target.m_strDesc >> target.m_strMoves >> target.m_strThird;
}

OxMemStream& operator>>(OxMemStream& payload, GmWatchingRoom& room)
{
    payload >> room.m_nRoomId >> room.m_byRoomClass >> room.m_byProgress >> room.m_byExtra;
    return payload >> room.m_strNick1 >> room.m_strNick2;
}

OxMemStream& operator>>(OxMemStream& payload, GmFriendSeasonScore& score)
{
    return payload >> score.m_llUserId >> score.m_nScore;
}

OxMemStream& operator>>(OxMemStream& payload, Friend& entry)
{
    payload >> entry.m_llUserId >> entry.m_cHeartOff >> entry.m_llHeartSendTime >> entry.m_strNick;
    payload >> entry.m_nManager >> entry.m_sAppellation >> entry.m_nLadderScore;
    limitManager(entry.m_nManager);
    return payload;
}

OxMemStream& operator>>(OxMemStream& payload, BoardUser& user)
{
    payload >> user.m_llUserId >> user.m_strNick >> user.m_nStat0 >> user.m_nWin >> user.m_nLose >> user.m_nDraw;
    payload >> user.m_sRegion >> user.m_sStat1 >> user.m_cColor >> user.m_sStoneKind >> user.m_sManager;
    readAbilities(payload, user);
    payload >> user.m_nLadderScore >> user.m_sSkin;

    limit("colour", user.m_cColor, 0, 1);
    limit("stone kind", user.m_sStoneKind, 0, kStoneKindCount - 1);
    // The range starts at -1, so kNoSkin passes, and a skin of 12 or more also becomes kNoSkin.
    limit("skin", user.m_sSkin, kNoSkin, kSkinCount - 1);
    limitManager(user.m_sManager);
    return payload;
}
