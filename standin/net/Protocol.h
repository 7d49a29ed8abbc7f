#pragma once

#include <cstdint>

namespace standin {

constexpr uint16_t kLoginPort = 8399;
/// Entries in one page of a ranking, the watch list or a replay list.
constexpr int kPageSize = 30;
/// Fills a field that the client reads and never uses.
constexpr int kUnread = 0;

enum class LoginAsk : uint16_t { ByKey = 1, ByPlayGames = 1001 };

/// The requests that some screen of the client sends to the game server.
enum class Ask : uint16_t {
    Login = 6,
    UserInfo = 7,
    FirstNickname = 8,
    EnterRoom = 11,
    LeaveRoom = 14,
    ReEnter = 15,
    Move = 16,
    Emoticon = 17,
    BuyCoins = 19,
    RefillHearts = 21,
    BuyBadge = 22,
    BuyManager = 23,
    UpgradeBadge = 24,
    ChangeNickname = 25,
    WearBadge = 26,
    RerollBadge = 27,
    WearManager = 28,
    ResetRecord = 29,
    Mailbox = 30,
    TakeMail = 32,
    TakeAllMail = 33,
    OpenGift = 34,
    FinishTutorial = 35,
    LeagueRanking = 36,
    RegionRanking = 37,
    ChangeRegion = 38,
    WearTitle = 39,
    Award = 43,
    SeasonResult = 46,
    PlayerCard = 47,
    Duel = 48,
    DuelReply = 49,
    DuelWithdraw = 50,
    FriendScores = 502,
    Watch = 600,
    StopWatching = 601,
    CheckNickname = 602,
    WatchList = 603,
    SaveReplay = 604,
    PopularReplays = 605,
    MyReplays = 606,
    PlayReplay = 607,
    RemoveReplay = 608,
    DailyAchievements = 609,
    OverallAchievements = 610,
    ClaimAchievement = 611,
    SendHeart = 612,
    WearSkin = 613,
    Skins = 614,
    Titles = 615,
    NewestReplays = 616,
    Ladder = 617,
    Befriend = 618,
    RemoveFriend = 619,
    AnswerFriend = 620,
    FriendSuggestions = 621,
    SearchPlayer = 622,
    RaiseHeartCap = 623,
    Coupon = 625,
    SyncPlayGames = 626,
    KeepAliveEcho = 8891,
};

/// What the servers send.
enum class Tell : uint16_t {
    // The login server
    SignedIn = 1,
    SignedInByPlayGames = 550,
    PlayGamesRefused = 551,

    // Signing in to the game server
    LoggedIn = 5,
    LoginRefused = 6,
    UserInfo = 7,
    FirstNicknameSet = 11,
    FirstNicknameRefused = 12,
    NicknameChecked = 705,
    GameInfo = 737,
    PlayGamesSynced = 759,
    PlayGamesSyncRefused = 760,
    KeepAlive = 8889,

    // Rooms and matches
    RoomEntered = 13,
    RoomRefused = 14,
    RoomLeft = 19,
    LeaveRefused = 20,
    ReEntered = 21,
    ReEntryRefused = 22,
    MatchStart = 23,
    Turn = 24,
    TurnAgain = 25,
    Board = 26,
    MatchOver = 27,
    MissionComplete = 28,
    Moved = 29,
    MoveRefused = 30,
    Emoticon = 31,
    MatchTime = 32,
    Gift = 68,
    GiftRefused = 69,

    // Duels
    DuelSent = 92,
    DuelRefused = 93,
    DuelReplied = 94,
    DuelReplyRefused = 95,
    DuelQuestion = 96,
    DuelDeclined = 97,
    DuelAccepted = 98,
    DuelWithdrawn = 99,

    // Watching and replays
    Watching = 700,
    WatchRefused = 701,
    WatchingStopped = 702,
    WatcherCameOrWent = 704,
    WatchList = 707,
    ReplaySaved = 709,
    ReplaySaveRefused = 710,
    PopularReplays = 711,
    MyReplays = 713,
    Replay = 715,
    ReplayRefused = 716,
    ReplayRemoved = 717,
    ReplayRemovalRefused = 718,
    NewestReplays = 733,

    // Shops
    CoinsBought = 34,
    CoinsRefused = 35,
    HeartsRefilled = 38,
    RefillRefused = 39,
    BadgeBought = 40,
    BadgeRefused = 41,
    ManagerBought = 42,
    ManagerRefused = 43,
    BadgeUpgraded = 44,
    UpgradeRefused = 45,
    BadgeWorn = 46,
    BadgeWearRefused = 47,
    BadgeRerolled = 48,
    RerollRefused = 49,
    ManagerWorn = 50,
    ManagerWearRefused = 51,
    Balances = 66,
    BadgeGiven = 80,
    HeartCapRaised = 753,
    HeartCapRefused = 754,
    CouponRedeemed = 757,
    CouponRefused = 758,

    // The profile
    NicknameChanged = 52,
    NicknameRefused = 53,
    RecordReset = 54,
    RecordResetRefused = 55,
    Ticker = 56,
    TitleEarned = 67,
    TutorialFinished = 70,
    TitleWorn = 78,
    TitleRefused = 79,
    Awarded = 87,
    AwardRefused = 88,
    SkinWorn = 725,
    SkinRefused = 726,
    Skins = 727,
    Titles = 729,

    // The mailbox and achievements
    Mailbox = 57,
    MailboxChanged = 61,
    MailTaken = 62,
    MailRefused = 63,
    AllMailTaken = 64,
    DailyAchievements = 719,
    OverallAchievements = 721,
    AchievementClaimed = 723,
    AchievementRefused = 724,
    NewDay = 732,

    // Rankings
    LeagueRanking = 72,
    RegionRanking = 74,
    RegionRankingRefused = 75,
    RegionChanged = 76,
    RegionChangeRefused = 77,
    SeasonResult = 90,
    PlayerCard = 91,
    Ladder = 735,

    // Friends
    FriendScores = 504,
    HeartSent = 738,
    HeartRefused = 739,
    FriendAsked = 742,
    FriendAskRefused = 743,
    FriendRemoved = 744,
    FriendAnswered = 746,
    FriendAnswerRefused = 747,
    NewFriend = 748,
    FriendSuggestions = 749,
    PlayerFound = 751,
};

/// Why a request was refused. Each has a message box of its own on at least one screen.
enum class Refusal : uint8_t {
    Invalid = 0,
    NoDia = 1,
    /// Also a wrong coupon code, and a full list of saved replays.
    NotAllowed = 2,
    LinkedElsewhere = 3,
    NoCoins = 4,
    NoHearts = 5,
    InMatch = 6,
    AlreadyFriends = 9,
    /// A friend request that is still open, a reward that is taken.
    Repeated = 10,
    NotFound = 13,
    Unavailable = 14,
    AlreadySaved = 15,
    /// What was named is gone or used up.
    Gone = 16,
    TooManyFriends = 18,
};

/// Duels have codes of their own.
enum class DuelRefusal : uint8_t { Offline = 0, Busy = 1, CannotPay = 2, NoDia = 3, Unable = 4 };

} // namespace standin
