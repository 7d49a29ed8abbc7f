#pragma once

#include "app/Language.h"
#include "protocol/Records.h"

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <vector>

class Board;
class ScreenEvents;
class SlangFilter;
struct ArchivementData;

/// The end of the last match. The letters are the places of the fields in the game-over notice.
struct GameResult {
    int8_t m_cResultWinner = kDraw;
    int32_t m_nResultB = 0; ///< Level points.
    int32_t m_nResultD = 0; ///< Coins won.
    int32_t m_nResultScore = 0;
    int32_t m_nResultE = 0; ///< With H, the bonus.
    int32_t m_nResultF = 0;
    int32_t m_nResultG = 0;
    int32_t m_nResultH = 0;
    int32_t m_nResultP = 0; ///< The game score.
    int8_t m_cResultQ = 0;
    int8_t m_cResultR = 0; ///< Not 0 for a best score.
    uint8_t m_cResultS = 0;
    int8_t m_cResultMission = kNoMission;
    int16_t m_sResultGiftId = 0;
    int32_t m_nResultGameId = 0;
};

enum class GameEntry { Allowed = 1, NoHearts = -1, NoCoins = -2 };

/// My own league, or a region that I look at.
enum class RankList : int32_t { League, Region };

/// The client's copy of all that the game server has said about the player and the match. Handlers fill it and screens
/// read it, on the rendering thread; only the atomic members may be touched from another.
class GmClientModel {
public:
    /// The two buttons of a promotion.
    struct SBrassikData {
        std::string btn1_text;
        std::string btn1_url;
        std::string btn2_text;
        std::string btn2_url;
    };

    static inline GmClientModel* m_pInst = nullptr;

    /// `screens` must outlive the model. `deviceLanguage` counts only until a language has been stored.
    GmClientModel(ScreenEvents& screens, Language deviceLanguage);
    virtual ~GmClientModel();

    void Initialize();
    /// Once a frame: acts on the flags that were raised since the last.
    void Update();
    ScreenEvents& GetScreens() const { return m_screens; }

    // Safe from any thread.
    void OnNetworkReset();
    void OnNetworkNotConnected();

    Language GetLanguage() const { return toLanguage(m_nLang); }
    void SetLang(Language language);
    void LoadFilter();
    bool IsSlang(const std::string& text) const;

    /// In seconds.
    void SetServerTime(int64_t serverTime);
    int64_t GetCurrentServerTime() const;

    /// Shows an `ErrorCode` in the lobby; other codes show nothing.
    void ShowErr(uint8_t code) const;
    /// `text` takes the place of the words for a refusal, and a busy server shows nothing.
    void ShowErr(uint8_t code, const std::string& text) const;
    /// For a refusal that must be explained: a code without words of its own gets the general ones.
    static const std::string& GetErrText(uint8_t code);

    void AddNoticeString(const std::string& text);
    void NoticeAppellation(int16_t title) { m_listAppellationNotice.push_back(title); }
    void AddBrassikData(int promotionNo, const SBrassikData& data) { m_mapBrassikData[promotionNo] = data; }

    // What I own (Belongings.cpp). A look-up gives null, or `kNoId`, when nothing matches; a pointer lasts until its
    // list next changes.
    /// Less the price of the items chosen for the next match.
    int64_t GetSpendableCoins() const;
    GameEntry IsEnableGame(uint8_t roomClass) const;

    DBItemBadge* FindBadgeItemBadgeByID(int64_t id);
    DBItemBadge* FindCurrentItemBadgeItem() { return FindBadgeItemBadgeByID(m_MyInfo.m_llCurBadgeId); }
    DBItemBadge* FindItemBadgeByType(int16_t kind);
    int64_t GetBadgeItem(int16_t kind) const;
    DBItemManager* FindItemManagerByID(int64_t id);
    DBItemManager* FindCurrentItemManagerItem() { return FindItemManagerByID(m_MyInfo.m_llCurManagerId); }
    DBItemManager* FindItemManagerByType(int16_t kind);

    /// Each replaces its list with the one in the payload.
    void ItemBadgeSerialize(OxMemStream& payload);
    void ItemManagerSerialize(OxMemStream& payload);
    void KeepSerialize(OxMemStream& payload);
    /// Each adds the one item that the payload may hold, and returns its id.
    int64_t ItemBadgerAddArray(OxMemStream& payload);
    int64_t ItemCharAddArray(OxMemStream& payload);

    void RemoveKeepById(int64_t id);
    void RemoveAllUseEnableKeep();
    void SetAllKeepOpenStatus();
    void ClearKeeps() { m_listKeep.clear(); }
    void GetKeepListOnlyHeart(std::list<DBKeepTable*>& out);
    void GetKeepListByNoHeart(std::list<DBKeepTable*>& out);

    // Achievements (Progress.cpp). The counts also bring the records of `CommonDataList` up to date.
    void AddArchiveDayData(ArchiveData data) { m_mapDayArchive[data.m_sIndex] = data; }
    void AddArchiveAllData(ArchiveData data) { m_mapAllArchive[data.m_sIndex] = data; }
    void RefreshDayArchiveNoneReceiveCnt();
    void RefreshAllArchiveNoneReceiveCnt();
    /// Both leave `out` alone for an achievement whose counter does not exist.
    void SetCompleteDayCnt(const ArchivementData& data, int& out) const;
    void SetCompleteAllCnt(const ArchivementData& data, int& out) const;

    // The match (Matches.cpp)
    void ResetClocks() { m_fServerGameTime = m_fGameTime = 0; }
    /// Both clocks at 0, and an empty board without players.
    void ResetMatch();
    /// Seats the player at the board, and notes the colour as mine or the other.
    BoardUser& AddPlayer(BoardUser user);
    /// One of whom no server has told: no record, no stones, the first of everything.
    BoardUser& AddLocalPlayer(int64_t id, const std::string& nick, int8_t color, bool me);
    /// Takes the cells, and gives the players their stone counts.
    void ReadStartPosition(OxMemStream& payload);
    /// The match is watched or replayed.
    bool IsOnlooker() const { return m_bObserver || m_bReplay; }
    /// The person at the screen is to move.
    bool IsPlayersTurn() const;

    // Replays and lists
    void InitialReplayGame();
    /// The replay's next move, 'a' and '1' each counting as 1; false when none is left. It may lie off the board.
    bool GetReplayPos(int8_t& digit, int8_t& letter);
    void RemoveReplayData(int64_t replayId);
    void ClearReplayData() { m_listReplay.clear(); }
    void ClearWatchingRoom() { m_vecWatchingRoom.clear(); }
    void RemoveRankList() { m_listRank.clear(); }

    // Profile and collections
    DBUserTable m_MyInfo;
    std::vector<DBItemBadge> m_vecItemBadge;
    std::vector<DBItemManager> m_vecItemManager;
    std::map<int, int64_t> m_mapBadgeByKind;
    std::map<int, int64_t> m_mapManagerByKind;
    std::list<DBKeepTable> m_listKeep;
    std::vector<int16_t> m_vecAppellation;
    std::vector<int16_t> m_vecSkin;
    std::list<int16_t> m_listAppellationNotice; ///< New titles that the lobby has yet to announce.
    int16_t m_sHeartCap = 5;
    int32_t m_nHeartTmp = 0;
    int64_t m_llHeartRegenTmp = 0;
    int32_t m_nCoinAdjust = 0; ///< Minus the price of the items chosen for the next match.
    bool m_bBadgeUpgradeOk = false;
    int64_t m_llUpgradeBadgeId = kNoId;
    int32_t m_nUpgradeBadgeLevel = 0;

    // The match in progress
    const std::unique_ptr<Board> m_pBoard;
    int8_t m_cMyColor = 0;
    int8_t m_cOtherColor = 0;
    float m_fServerGameTime = 0; ///< Seconds since the match began.
    float m_fGameTime = 0;       ///< Seconds since the turn began.
    float m_fTurnLimit = 10;
    bool m_bTutorial = false;
    bool m_bObserver = false;
    bool m_bReplay = false;
    bool m_bGuest = false;
    GameResult m_GameResult;

    // The last random gift
    int32_t m_nGiftKind = 0;
    int32_t m_nGiftValue = 0;
    int32_t m_nGiftExtra = 0;
    int16_t m_sGiftItem = 0;
    bool m_bGiftFromKeep = false;

    // A duel that I have been asked to, and one to offer after a match that I did not win
    bool m_bDuelQuestion = false;
    int64_t m_llDuelUserId = kNoId;
    std::string m_strDuelNick;
    uint8_t m_byDuelRoomType = 0;
    bool m_bRematch = false;
    int64_t m_llRematchUserId = kNoId;
    std::string m_strRematchNick;
    uint8_t m_byRematchRoomType = 0;

    // Friends
    int32_t m_nInviteCnt = 0;
    std::map<int64_t, int32_t> m_mapInviteCheck;
    std::vector<GmFriendSeasonScore> m_vecFriendSeasonScore; ///< My own entry is the last.
    std::vector<GmFriendSeasonScore> m_vecFriendLastSeasonScore;
    int32_t m_nFriendAddCnt = 0;

    // The last player card
    int64_t m_llTargetUserId = kNoId;
    std::string m_strTargetNick;
    int32_t m_nTargetWin = 0;
    int32_t m_nTargetLose = 0;
    int32_t m_nTargetDraw = 0;
    int32_t m_nTargetVal4 = 0;
    int32_t m_nTargetManager = 0;
    int32_t m_nTargetVal6 = kStartingLadderScore;
    int32_t m_nTargetPoint = kStartingLadderScore;
    std::string m_strTargetStr2;
    int32_t m_nTargetVal8 = 0;
    int8_t m_cTargetFlag = 0; ///< 1 while online.
    /// Current winning streak, best streak, ladder points, perfect games.
    std::array<int32_t, 4> m_nTargetStat{0, 0, kStartingLadderScore, 0};

    // Rankings
    std::list<DBRankTable> m_listRank;
    RankList m_nRankPageType = RankList::League; ///< What `m_listRank` holds.
    int32_t m_nRankRegion = 0;
    int16_t m_sRankLastOffset = 0;
    bool m_bRankListEnd = false;
    std::list<DBRankTable> m_listLadderRank;
    int32_t m_nMyLeagueRank = kNoRank;
    int32_t m_nMyLeagueRank2 = 0;
    bool m_bFriendRankRefresh = false;

    // Last season
    int16_t m_sLastSeasonLeague = 0;
    int32_t m_nLastSeasonVal1 = kNoRank;  ///< My rank in that league, from 0.
    int32_t m_nLastSeasonVal2 = kNoScore; ///< My score.
    int32_t m_nLastSeasonScore = 0;       ///< Not a score: my place among my friends, from 1.
    int16_t m_sLastSeasonPlayCnt = 0;
    bool m_bSeasonReward = false;
    bool m_bEnterWorldLeague = false;

    // Achievements
    DayStatusData m_DayStatus;
    AllStatusData m_AllStatus;
    std::vector<int16_t> m_vecDayArchiveIds; ///< Today's rows of the daily table.
    std::map<int16_t, ArchiveData> m_mapDayArchive;
    std::map<int16_t, ArchiveData> m_mapAllArchive;
    int32_t m_nDayArchiveNoneReceiveCnt = 0;
    int32_t m_nAllArchiveNoneReceiveCnt = 0;

    // Replays and matches to watch
    std::list<ReplayData> m_listReplay;
    ReplayTargetData m_ReplayTarget;
    int32_t m_nReplayPos = 0;
    std::vector<GmWatchingRoom> m_vecWatchingRoom;

    // Network and device
    std::atomic<bool> m_bNetworkOut = false;   ///< A connection has broken, or a sign-in has failed.
    std::atomic<bool> m_bNetworkReset = false; ///< The device's network has come back.
    bool m_bBackground = false;
    uint16_t m_wLoginInfo = 0;

    // What the lobby has yet to show or ask
    std::list<std::string> m_listNotice; ///< For the ticker, newest first.
    bool m_bLevelUp = false;
    bool m_bKeepRefresh = true;
    bool m_bReviewAsk = false;
    bool m_bNoticeQueued = false; ///< The notice page shows once in a run.
    std::atomic<bool> m_bHeartRefresh = false;

    // Promotions and settings
    int32_t m_nPromotionNo = 0;
    std::atomic<int32_t> m_nPromotionVisit = 0;
    int32_t m_nPromotionCnt = 0;
    std::map<int, SBrassikData> m_mapBrassikData;
    float m_fSettingValue = 1;                ///< The newest version's number.
    std::atomic<bool> m_bSettingFlag = false; ///< The Play Games sign-in under way is to be followed by a sync.
    bool m_bLoadingFlag = false;
    int32_t m_nLang;

private:
    ScreenEvents& m_screens;
    const std::unique_ptr<SlangFilter> m_pSlangFilter;
    bool m_bFilterLoaded = false;
    int64_t m_llClientTimeAtSync = 0;
    int64_t m_llServerTimeAtSync = 0;
};
