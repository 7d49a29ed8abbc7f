#pragma once

#include "framework/net/OxMemStream.h"
#include "protocol/Values.h"

#include <array>
#include <string>

// The records that travel in packets. Each is read with `payload >> record`, and a counted list of them with
// `payload.ReadList(list)`.

/// My profile.
struct DBUserTable {
    /// Reads all but the ladder score and the skin, which come later. Returns the server's own season-reset stamp,
    /// which travels among these fields.
    int64_t Read(OxMemStream& payload);

    bool HasFlag(int64_t flag) const { return (m_llFlags & flag) != 0; }
    int64_t GetGamesPlayed() const { return int64_t{m_nWin} + m_nLose + m_nDraw; }

    int64_t m_llUserId = 0;
    std::string m_strNick; ///< Empty until the first nickname is chosen.
    std::string m_strExtra;
    int32_t m_nDia = 0;
    int64_t m_llCoin = 0;
    int64_t m_llCurBadgeId = 0;
    int64_t m_llCurManagerId = 0;
    int32_t m_nWin = 0;
    int32_t m_nLose = 0;
    int32_t m_nDraw = 0;
    int64_t m_llFlags = 0;
    int32_t m_nExp = 0;
    int32_t m_nExtra1 = 0;
    int32_t m_nLeagueScore = 0; ///< Of this season; `kNoScore` after a reset.
    int16_t m_sAppellation = 0;
    int16_t m_sRegion = 0;
    int16_t m_sExtra2 = 0;
    int16_t m_sSeasonPlayCnt = 0;
    std::array<int16_t, kInItemCount> m_sInItemCnt{};
    std::array<int16_t, 2> m_sTicketCnt{}; ///< For the beginners' room and the high room.
    int32_t m_nExtra4 = 0;                 ///< The last match's game score.
    int8_t m_cExtra5 = 0;
    int64_t m_llLastResetTime = 0;
    int32_t m_nLadderScore = kStartingLadderScore;
    int16_t m_sSkin = kNoSkin;
};

/// `>>` reads the order of the badge list; a badge that travels alone has its kind and level the other way round.
struct DBItemBadge {
    int64_t m_llId = kNoId;
    int64_t m_llValue = 0;
    int16_t m_sKind = 0;
    int16_t m_sLevel = 0;
    std::array<int16_t, 5> m_sOption{};
};

struct DBItemManager {
    int64_t m_llId = kNoId;
    int64_t m_llValue = 0;
    int16_t m_sKind = 0;
};

/// A gift in the mailbox.
struct DBKeepTable {
    int64_t m_llKeepId = 0;
    int64_t m_llValue = 0;
    int16_t m_sValue2 = 0;
    int16_t m_sOpen = 0; ///< 1 once the mailbox has been opened.
    int16_t m_sKind = 0; ///< A `KeepKind`.
    int16_t m_sCount = 0;
    int16_t m_sStringIdx = 0; ///< The row of the keep table into whose text `m_strText` goes.
    std::string m_strText;
};

/// A row of a ranking.
struct DBRankTable {
    int16_t m_sManager = 0;
    int64_t m_llUserId = kNoId;
    std::string m_strNick;
    int32_t m_nScore = 0;
    int32_t m_nRank = kNoRank; ///< From 0.
    int16_t m_sAppellation = 0;
    std::string m_strText2;
    int32_t m_nLadderScore = 0;
};

/// An achievement whose reward has been taken.
struct ArchiveData {
    int16_t m_sIndex = 0;
};

/// An entry of a replay list.
struct ReplayData {
    int64_t m_llReplayId = 0;
    std::string m_strDay;
    std::string m_strPlayer;
    int32_t m_nPoint = 0; ///< How often it has been played.
    int32_t m_nTime = 0;  ///< When it was saved, in seconds.
};

struct ReplayTargetData {
    std::string m_strDesc;  ///< A JSON object that names the players.
    std::string m_strMoves; ///< As in "d3c4".
    std::string m_strThird;
};

struct GmWatchingRoom {
    static constexpr int kMovesInMatch = 60;

    bool IsHighRoom() const { return m_byRoomClass == RoomClass::kHigh; }
    int PercentPlayed() const { return m_byProgress * 100 / kMovesInMatch; }

    int32_t m_nRoomId = 0;
    uint8_t m_byRoomClass = 0;
    uint8_t m_byProgress = 0; ///< Stones placed.
    uint8_t m_byExtra = 0;
    std::string m_strNick1;
    std::string m_strNick2;
};

struct GmFriendSeasonScore {
    int64_t m_llUserId = kNoId;
    int32_t m_nScore = 0;
};

struct Friend {
    int64_t m_llUserId = kNoId;
    std::string m_strNick;
    int8_t m_cHeartOff = 0;        ///< Takes no hearts.
    int64_t m_llHeartSendTime = 0; ///< The server time of my last heart to this friend; 0 for never.
    int32_t m_nManager = 0;
    int16_t m_sAppellation = 0;
    int32_t m_nLadderScore = 0;
    // Not on the wire: the friend ranking fills them in.
    int32_t m_nSeasonScore = kNoScore;
    int32_t m_nRank = kNoRank;
};

/// A player of a match. After `>>`, the colour, stone kind, manager, skin and ability count are safe as indices.
struct BoardUser {
    int64_t m_llUserId = kNoId;
    std::string m_strNick;
    int32_t m_nStat0 = 0;
    int32_t m_nWin = 0;
    int32_t m_nLose = 0;
    int32_t m_nDraw = 0;
    int16_t m_sRegion = -1;
    int16_t m_sStat1 = -1;
    int8_t m_cColor = -1;
    int16_t m_sStoneKind = -1;
    int8_t m_cAbilityCnt = 0;
    bool m_bMe = false;
    int16_t m_sManager = 0;
    std::string m_strText2; ///< Follows the record in the start-game notice only, so `>>` leaves it unread.
    int32_t m_nStoneCnt = 2;
    std::array<int32_t, kJewelKindCount> m_nJewelCnt{};
    std::array<int8_t, 8> m_cAbility{};
    int32_t m_nLadderScore = 0;
    int16_t m_sSkin = kNoSkin;
};

/// What achievements are measured by, indexed by `ArchivementData::_type`.
template <size_t Count>
struct StatusCounters {
    void Serialize(OxMemStream& stream)
    {
        for (int16_t& counter : m_sCounter)
            stream.IsReading() ? stream >> counter : stream << counter;
    }

    std::array<int16_t, Count> m_sCounter{};
};

using DayStatusData = StatusCounters<18>;
using AllStatusData = StatusCounters<24>;

OxMemStream& operator>>(OxMemStream& payload, DBItemBadge& badge);
OxMemStream& operator>>(OxMemStream& payload, DBItemManager& manager);
OxMemStream& operator>>(OxMemStream& payload, DBKeepTable& keep);
OxMemStream& operator>>(OxMemStream& payload, DBRankTable& row);
OxMemStream& operator>>(OxMemStream& payload, ArchiveData& archive);
OxMemStream& operator>>(OxMemStream& payload, ReplayData& replay);
OxMemStream& operator>>(OxMemStream& payload, ReplayTargetData& target);
OxMemStream& operator>>(OxMemStream& payload, GmWatchingRoom& room);
OxMemStream& operator>>(OxMemStream& payload, GmFriendSeasonScore& score);
OxMemStream& operator>>(OxMemStream& payload, Friend& entry);
OxMemStream& operator>>(OxMemStream& payload, BoardUser& user);

/// A fixed number of fields, with no count before them.
template <class Field, size_t Count>
OxMemStream& operator>>(OxMemStream& payload, std::array<Field, Count>& fields)
{
    for (Field& field : fields)
        payload >> field;
    return payload;
}
