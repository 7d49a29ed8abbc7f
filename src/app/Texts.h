#pragma once

/// The numbers of the screen texts. assets/words/ holds the wording under these names, and the package build reads
/// this file, so each enumerator stays on a line of its own with a literal number.
///
/// A trailing comment gives a format's arguments in order; they are `int` unless it says otherwise, and names are
/// `%s`. A `...First`/`...Last` pair bounds a run of texts.
enum class Text : int {
    // Shared by several screens
    NoticeTitle = 49,
    Ok = 176,
    Yes = 4110,
    No = 4070,
    Claim = 177,
    Done = 39,
    Change = 4067,
    Owned = 214,
    InUse = 215,
    NoScore = 213,
    Nickname = 4009,
    TypeHere = 45,
    TypeNickname = 108,
    WinsDrawsLosses = 34, // wins, draws, losses
    AskQuit = 24,
    AskGetCoins = 2009,
    NeedDiamonds = 2006,
    NoHearts = 2016,
    BadLength = 2003,

    // The server's error codes
    ErrorGeneral = 33,
    ErrorRefused = 27,
    ErrorNoDiamonds = 28,
    ErrorNoCoins = 40,
    ErrorNoHearts = 48,
    ErrorInMatch = 42,
    ErrorAlreadyFriends = 59,
    ErrorServerBusy = 2049,

    // Connection
    NotConnectedTitle = 26,
    NotConnected = 25,
    NetworkOutTitle = 4103,
    NetworkOutTip = 4104,
    ServerCheckTitle = 4154,
    ServerCheckTip = 4155,
    PageNotLoaded = 5102,

    // Loading screen
    LoadingSounds = 154,
    LoadingPictures = 127,
    LoadingStepFirst = 128,
    LoadingStepLast = 152,
    SigningIn = 55,
    UpdateRequired = 184,
    AskGuestLogin = 2025,

    // Terms
    TermsTitle = 4143,
    TermsHeading = 4144,
    TermsView = 4145,
    TermsAgree = 4146,
    TermsSummary = 4147,
    TermsNotAgreed = 2011,
    TermsAddress = 168,
    PrivacyAddress = 167,

    // First nickname and its change
    ChooseManagerHint = 217,
    ChooseManagerFirst = 2005,
    NicknameNotAllowed = 2004,
    NicknameTaken = 2031,
    NickChangeTitle = 4064,
    NickChangePrompt = 4065,
    NickChangeRule = 4066,
    NickConfirmPrompt = 4068,
    NickConfirmPrice = 4069,
    NickConfirmOk = 4071,

    // The message box's panels
    ReviewAsk = 4105,
    ReviewAskDetail = 4106,
    ReviewThanks = 4107,
    ReviewThanksDetail = 4108,
    NewTitle = 12,
    AskWearTitle = 4109,

    // Match
    MyTurn = 4164,
    OpponentTurn = 4165,
    TutorialMission = 110,
    MatchWinRate = 205,     // percent (double)
    MatchLadderScore = 206, // score (%s)
    WatcherEntered = 200,   // nickname
    WatcherLeft = 201,      // nickname

    // Result
    ResultScore = 4135,
    ResultHeading = 4136,
    ResultReward = 4137,
    ResultSaveReplay = 4138,
    SaveReplayTitle = 4139,
    SaveReplayPrompt = 4140,
    SaveReplayPrice = 4141,
    SaveReplayNote = 4142,
    ReplaySaved = 2033,
    ReplaySaveFull = 2034,
    ReplaySaveFailed = 2035,
    ReplayAlreadySaved = 2036,

    // Gift boxes
    GiftChance = 4010,
    GiftChoose = 4011,
    GiftCongratulations = 4095,
    GiftUnnamed = 5413,

    // The lobby's top bar, ticker and awards
    LevelBonus = 173,         // level (double)
    TickerRegionLeader = 61,  // region name, nickname, score
    TickerPerfectGame = 62,   // nickname
    TickerBadgeMastered = 63, // nickname
    TickerWinningStreak = 64, // nickname, wins
    TickerWorldLeague = 210,  // nickname
    TickerWelcome = 65,
    LevelUpTitle = 4191,
    LevelUpBonus = 4190,

    // Lobby tour, in reading order
    TourWelcome1 = 4166,
    TourWelcome2 = 4167,
    TourWelcome3 = 4168,
    TourWelcome4 = 4169,
    TourRanking1 = 4170,
    TourRanking2 = 4171,
    TourRanking3 = 4172,
    TourRanking4 = 4173,
    TourRanking5 = 4174,
    TourRanking6 = 4175,
    TourSwipe = 4176,
    TourSwipeLeft = 4177,
    TourBadges1 = 4178,
    TourBadges2 = 4179,
    TourUpgrade1 = 4180,
    TourUpgrade2 = 4181,
    TourUpgraded1 = 4182,
    TourUpgraded2 = 4183,
    TourSwipeRight = 4184,
    TourMyInfo1 = 4185,
    TourMyInfo2 = 4186,
    TourManager1 = 4187,
    TourManager2 = 4188,
    TourAwardTitle = 4111,
    TourAwardPraise = 4112,
    TourAwardEnd = 4113,
    TourAwardBonus = 4114,

    // Room choice
    RoomChoiceTitle = 4083,
    RoomWatch = 4084,
    RoomSingle = 4085,
    RoomBeginner = 4086,
    RoomHigh = 4087,
    RoomItems = 4088,
    RoomItemStock = 4089,
    RoomLowPrice = 4090,
    RoomSinglePrice = 4091,
    RoomHeartPrice = 4092,
    RoomHighPrice = 4094,
    EntryItem1 = 113,
    EntryItem2 = 112,
    EntryItem3 = 114,
    NoEntryItems = 46,

    // Opponent search
    SearchPreparing = 60,
    SearchingOpponent = 188,
    WaitingForDuelAnswer = 189,
    TipFirst = 115,
    TipLast = 124,

    // Duels
    AskAcceptDuel = 186, // nickname, seconds left
    AskRematch = 187,    // nickname, diamonds, seconds left
    AskFriendDuel = 194, // nickname, diamonds
    DuelPlayerGone = 190,
    DuelPlayerBusy = 191,
    DuelDeclined = 192,
    DuelPlayerCannotPay = 193,
    DuelUnavailable = 196,
    DuelUnanswered = 197,
    DuelExpired = 198,
    DuelPlayerOffline = 2047,

    // My-info page and titles
    MyInfoTitle = 4059,
    MyInfoRecord = 4060,
    MyInfoRegion = 4061,
    MyInfoAppellation = 4062,
    MyInfoChangeManager = 4063,
    MyInfoReset = 4156,
    AskResetRecord = 35, // diamonds
    TitleListTitle = 4134,

    // Rankings and regions
    RankingTitle = 4016,
    RankingLeagueTab = 4017,
    RankingFriendsTab = 4018,
    RankingWorldTab = 180,
    RankingMyLeagueTab = 181,
    RankingMove = 4153,
    Ladder = 4121,
    RegionSelectTitle = 162,
    RegionSelectHint = 163,
    WorldLeague = 4096,
    AskMoveRegion = 2020, // diamonds
    AlreadyInRegion = 2023,
    WorldLeagueNoMove = 2027,
    WorldLeagueEmpty = 2028,
    WorldLeagueLocked = 2059,

    // Last season's results
    SeasonResultTitle = 4097,
    SeasonResultLeague = 4098,
    SeasonResultRewards = 4099,
    SeasonResultNewSeason = 4100,
    SeasonResultFriends = 4101,
    SeasonResultGames = 4102, // games

    // Season rewards explained
    SeasonRewardsTitle = 4026,
    SeasonEndsIn = 4027,
    SeasonTimeLeft = 179, // days, hours, minutes
    LeagueRewardsTitle = 4028,
    LeagueReward1 = 4029,
    LeagueReward2 = 4030,
    LeagueReward3 = 4031,
    LeagueReward4 = 4032,
    LeagueRewardsDetail1 = 4033,
    LeagueRewardsDetail2 = 4034,
    FriendRewardsTitle = 4035,
    FriendReward1 = 4036,
    FriendReward2 = 4037,
    FriendRewardsDetail = 4038,
    WorldRewardsTitle = 4039,
    WorldReward1 = 4040,
    WorldReward2 = 4041,
    WorldReward3 = 4042,
    WorldReward4 = 4043,
    WorldRewardsDetail1 = 4044,
    WorldRewardsDetail2 = 4045,
    PlayRewardsTitle = 4046,
    PlayRewardsGames = 4047,
    PlayReward1 = 4048,
    PlayReward2 = 4049,
    PlayReward3 = 4050,
    PlayReward4 = 4051,
    PlayReward5 = 4052,
    PlayRewardsDetail = 4053,
    SeasonRewardsNote = 4054,

    // Friends
    FriendAddTitle = 4019,
    FriendAddNickname = 4020,
    FriendAddSearch = 4021,
    FriendAddListHeading = 4022,
    FriendAccept = 4023,
    FriendInvite = 4024,
    FriendDecline = 4025,
    MinutesAgo = 212, // minutes
    FriendGone = 2050,
    FriendAlreadyAsked = 2051,
    FriendListFull = 2055,
    FriendNotFound = 2054,  // nickname
    AskRemoveFriend = 2052, // nickname
    AskSendHeart = 2053,    // nickname

    // Player record
    RecordTitle = 4115,
    RecordWinRate = 4116,
    RecordStreak = 4117,
    RecordBestStreak = 4118,
    RecordPerfectGames = 4119,
    RecordResults = 4120,
    RecordPoints = 4122,
    RecordStatus = 4123,
    RecordDuel = 4124,
    RecordUnavailable = 185,
    PointCount = 202,  // points (%s)
    StreakCount = 203, // wins (%s)
    GameCount = 204,   // games (%s)

    // Badges and skins
    BadgeTitle = 4055,
    BadgeSkin = 4056,
    BadgeUpgrade = 4149,
    BadgeReset = 4150,
    BadgeBuy = 4151,
    BadgeResetOwned = 105,
    BadgeResetNotOwned = 106,
    BadgeAbilityUnknown = 153,
    BadgeAbilityNone = 164,
    BadgeInvitesNeeded = 165, // friends
    BadgeLevelTooLow = 2061,
    BadgeUpgradeSuccess = 4057,
    BadgeUpgradeFailure = 4058,
    AskBuyBadgeForCoins = 2010,    // coins
    AskBuyBadgeForDiamonds = 2012, // diamonds
    AskUpgradeBadge = 2008,        // coins
    AskResetBadge = 2015,
    SkinTitle = 4133,

    // Managers
    ManagerTitle = 4072,
    ManagerEmoticons = 4073,
    ManagerList = 4074,
    ManagerBuy = 4075,
    AskBuyManager = 2013, // diamonds

    // Coin and heart shops
    ShopBuy = 4077,
    CoinShopTitle = 4076,
    BuyCoinsTitle = 32,
    AskBuyCoins = 31, // coins, diamonds
    HeartShopTitle = 4079,
    HeartShopRefill = 4080,
    HeartShopRefillHeading = 4081,
    HeartShopCapHeading = 4082,
    AskRefillHearts = 23,
    HeartsFull = 2007,
    RaiseHeartCapTitle = 216,
    AskRaiseHeartCap = 2060, // added hearts, diamonds
    HeartCapRaised = 2056,   // new cap
    HeartCapNotRaised = 2057,

    // Mailbox
    MailboxTitle = 4012,
    MailboxClaimAll = 4013,
    MailboxGifts = 4014,
    MailboxHearts = 4015,
    MailboxKeepDays = 171, // days

    // Achievements
    AchievementsTitle = 4130,
    AchievementsDaily = 4131,
    AchievementsAllTime = 4132,
    AchievementInProgress = 4152,
    AchievementProgress = 211, // count, goal
    AchievementAlreadyClaimed = 2043,
    AchievementClaimFailed = 2044,
    AchievementFirstClaimed = 2045,

    // Watch list
    WatchListTitle = 4129,
    WatchProgress = 4189,
    HighRoom = 207,
    BeginnerRoom = 208,
    AskWatch = 2029, // coins
    WatchUnavailable = 2030,
    WatchMatchOver = 2032,

    // Replay list
    ReplayListTitle = 4125,
    ReplayMineTab = 4126,
    ReplayNewestTab = 4127,
    ReplayAllTab = 4128,
    ReplayClass = 209,
    ReplayViews = 4093,
    AskWatchReplay = 2039, // coins
    AskWatchMyReplay = 2040,
    AskDeleteReplay = 2041, // the replay's players text (%s)
    ReplayDamaged = 2037,
    ReplayLoadFailed = 2038,
    ReplayDeleteFailed = 2046,

    // Settings and coupons
    SettingsTitle = 4008,
    SettingsOptions = 4003,
    SettingsMusic = 4000,
    SettingsEffects = 4001,
    SettingsVibration = 4002,
    SettingsCoupon = 4004,
    SettingsAbout = 4005,
    SettingsVersion = 4006,
    SettingsNewestVersion = 4007,
    SettingsId = 4192,
    LanguageChanged = 2062,
    PlayGamesSignIn = 4197,
    PlayGamesSignedIn = 4198,
    PlayGamesLinked = 4199,
    AskSwitchAccount = 4200, // level, nickname
    CouponTitle = 4196,
    CouponPrompt = 4195,
    CouponRedeemed = 218,
    CouponInvalid = 219,
    CouponUsed = 220,
};

constexpr int textCount(Text first, Text last)
{
    return static_cast<int>(last) - static_cast<int>(first) + 1;
}

/// The text `offset` places into the run that starts at `first`.
constexpr Text operator+(Text first, int offset)
{
    return static_cast<Text>(static_cast<int>(first) + offset);
}

constexpr int kLoadingStepCount = textCount(Text::LoadingStepFirst, Text::LoadingStepLast);
constexpr int kTipCount = textCount(Text::TipFirst, Text::TipLast);
