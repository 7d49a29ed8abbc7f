#include "Journey.h"
#include "Matches.h"
#include "Shortcuts.h"
#include "app/Captions.h"
#include "protocol/model/GmGameFriends.h"
#include "protocol/model/GmGameInfo.h"
#include "standin/Servers.h"

namespace {

const std::string kFriendsTab = "all_select/friend";
const std::string kPanel = "eJson_Rank/friend_select/";
const std::string kFriends = kPanel + "rankers";
const std::string kMyLine = kPanel + "user_data/";
const std::string kSearch = "eJson_InviteF/";
const std::string kFound = kSearch + "list";
const std::string kCard = "eJson_UserRecord/";
const std::string kWait = "eJson_SearchUser/search_text";
const std::string kBox = "eJson_SmallMsgBox";

const std::string kResident = "Marigold";
constexpr int64_t kUnknownId = 900'000;
constexpr double kLongPress = 2;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

// The path ends in a slash so that a part's name can be added directly, as in "list/#0/nick".
std::string row(const std::string& list, int index)
{
    return list + "/#" + std::to_string(index) + '/';
}

void receiveFriend(const Friend& each)
{
    receive(Answer::NoticeFriendSucc, packet(each.m_llUserId, each.m_cHeartOff, each.m_llHeartSendTime, each.m_strNick,
                                             each.m_nManager, each.m_sAppellation, each.m_nLadderScore));
}

// The count goes first as 16 bits, then id and score for each friend. An empty list is valid and
// still has the client build its rows.
void receiveScores(const std::vector<GmFriendSeasonScore>& scores)
{
    OxMemStream list = packet(static_cast<int16_t>(scores.size()));
    for (const auto& [userId, score] : scores)
        list << userId << score;
    receive(Answer::ReqWiramFriendRankSucc, list);
}

/// Of a player who is not on the server, with one win in three games.
void receiveCard(int8_t online, int32_t manager = 0, const std::string& nick = "Ghost")
{
    // The 1 and 2 after the nickname come out as one win and two losses, which the card shows as
    // 33.3%.
    receive(Answer::ReqTargetUserInfoAck, packet(int8_t{1}, int8_t{1}, kUnknownId, nick, 1, 2, 0, 0, manager, 0,
                                                 1'234'567, 0, std::string(), online, 3, 1000, 5432, 7));
}

/// A journey, or a tour, that begins on the panel of friends.
template <class Base>
class AmongFriends : public Base {
protected:
    // The base class depends on a template parameter, so its members are found only through
    // "this->", here and in the helpers below.
    void SetUp() override
    {
        Base::SetUp();
        this->enterLobby();
        this->tap(kFriendsTab);
    }

    void search(const std::string& nickname)
    {
        this->tap(kSearch + "touch_nick");
        // The size is in bytes, so a Japanese character, three bytes long, gets three presses. The
        // surplus ones fall on an empty field and do nothing.
        for (size_t left = this->textAt(kSearch + "touch_nick").size(); left > 0; --left)
            this->game().key(Key::Backspace);
        this->game().type(nickname);
        this->tap(kSearch + "search");
    }

    // The resident accepts at once, so one friend is listed when this returns. It must start with
    // the search box closed and leaves it closed.
    void befriendResident()
    {
        this->tap(kMyLine + "invite");
        search(kResident);
        this->tap(row(kFound, 0) + "invite");
        this->tap(kSearch + "close");
    }

    /// Also closes the box.
    std::string notice()
    {
        const std::string text = this->message();
        this->answer("ok");
        return text;
    }
};

using Friends = AmongFriends<Journey>;
using FriendsTour = AmongFriends<Tour>;

} // namespace

INSTANTIATE_TEST_SUITE_P(In, FriendsTour, testing::Values(Language::English, Language::Korean, Language::Japanese),
                         [](const auto& info) { return fileSuffix(info.param); });

TEST_P(FriendsTour, FriendsAreMadeSentAHeartAndRemoved)
{
    EXPECT_TRUE(shows(kPanel + "no_friends"));
    snap("friends-none");
    tap(kMyLine + "invite");
    snap("friends-requests");
    const std::string asker = textAt(row(kFound, 0) + "nick");
    const size_t rows = rowCount(kFound);
    tap(row(kFound, 0) + "ok");
    // Accepting has already taken the asker's row away, so index 1 counts in the shortened list.
    // With the invited player gone too, two rows are missing.
    tap(row(kFound, 1) + "invite");
    EXPECT_EQ(rowCount(kFound), rows - 2);
    EXPECT_TRUE(GmGameFriends::m_pInst->GetFriendByNick(asker));

    search(kResident);
    ASSERT_EQ(rowCount(kFound), 1);
    EXPECT_EQ(textAt(row(kFound, 0) + "last_time"), formatText(Text::MinutesAgo, 0));
    snap("friends-found");
    tap(row(kFound, 0) + "invite");
    answer("no"); // To the title that three friends earn.
    snap("friends-nobody-listed");
    tap(kSearch + "close");
    // The three are the asker, the invited suggestion and the resident.
    ASSERT_EQ(rowCount(kFriends), 3);
    EXPECT_FALSE(shows(kPanel + "no_friends"));

    const std::string best = textAt(row(kFriends, 0) + "nic");
    tap(row(kFriends, 0) + "heart_invite");
    EXPECT_EQ(message(), formatText(Text::AskSendHeart, best));
    EXPECT_FALSE(shows(kCard + "box")) << "the tap was the button's, not the row's";
    answer("yes");
    EXPECT_TRUE(shows(row(kFriends, 0) + "time"));
    snap("friends-ranking");

    // A long press on the row asks about removal, where a short tap would open the card.
    hold(row(kFriends, 0) + "nic", kLongPress);
    EXPECT_EQ(message(), formatText(Text::AskRemoveFriend, best));
    snap("friends-remove");
    answer("yes");
    EXPECT_EQ(rowCount(kFriends), 2);
    EXPECT_FALSE(GmGameFriends::m_pInst->GetFriendByNick(best));
}

TEST_P(FriendsTour, AFriendsCardLeadsToADuel)
{
    befriendResident();
    tap(kMyLine + "nic");
    // With no games played the rate must read 0.0%, not the result of a division by zero. My own
    // card offers no duel.
    EXPECT_EQ(textAt(kCard + "winning_back/rate"), "0.0%");
    EXPECT_FALSE(shows(kCard + "fight"));
    snap("record-mine");
    tap(kCard + "close");

    const int32_t dia = model().m_MyInfo.m_nDia;
    tap(row(kFriends, 0) + "nic");
    EXPECT_EQ(textAt(kCard + "nic"), kResident);
    snap("record-friend");
    tap(kCard + "fight");
    EXPECT_EQ(message(), formatText(Text::AskFriendDuel, kResident, 2));
    snap("duel-question");
    answer("yes");
    EXPECT_FALSE(shows(kCard + "box"));
    EXPECT_TRUE(shows(kWait));
    snap("duel-waiting");

    ASSERT_TRUE(waitFor(ESceneType::Match));
    EXPECT_EQ(MatchBoard().GetEnemy()->m_strNick, kResident);
    // A duel with a friend takes place in the beginner room and costs the 2 diamonds that the
    // question named.
    EXPECT_EQ(MatchBoard().m_cMatchKind, RoomClass::kBeginner);
    EXPECT_EQ(model().m_MyInfo.m_nDia, dia - 2);
    EXPECT_TRUE(playMove(game()));
}

TEST_F(Friends, SearchAsksOnlyForStrangersAndARefusedRequestIsGone)
{
    befriendResident();
    tap(kMyLine + "invite");
    const size_t rows = rowCount(kFound);
    // An empty name, my own and a friend's need no search, so the list stays as it was.
    for (const std::string& known : {std::string(), std::string(kNickname), kResident}) {
        search(known);
        EXPECT_EQ(rowCount(kFound), rows) << known;
    }
    // The "%s" must come back unchanged, which shows that the nickname is filled into the text and
    // never used as a format itself.
    search("Nobody %s here");
    EXPECT_EQ(notice(), formatText(Text::FriendNotFound, "Nobody %s here"));

    search(textAt(row(kFound, 0) + "nick"));
    EXPECT_FALSE(shows(row(kFound, 0) + "invite")) << "that player has asked already";
    tap(row(kFound, 0) + "no");
    EXPECT_EQ(rowCount(kFound), 0);
    tap(kSearch + "close");
    // Opening the search again fetches the list anew, and the refused player must not return with
    // it.
    tap(kMyLine + "invite");
    EXPECT_FALSE(shows(row(kFound, 0) + "no"));
    EXPECT_EQ(rowCount(kFriends), 1);
}

TEST_F(Friends, SuggestionsLeaveOutMeFriendsAndAskersAndMayHaveGone)
{
    const int64_t now = model().GetCurrentServerTime();
    // Fourteen characters, 42 bytes in UTF-8, to try the width of the rows.
    const std::string name = "あいうえおかきくけこさしすせ";
    receiveFriend({.m_llUserId = kUnknownId, .m_strNick = "Friend"});
    // The two lists differ in layout: an asker is sent as id, name, time and a suggestion as id,
    // time, name.
    OxMemStream lists = packet(int16_t{1}, kUnknownId + 1, name, now - 59, int16_t{4});
    for (const int64_t userId : {model().m_MyInfo.m_llUserId, kUnknownId, kUnknownId + 1, kUnknownId + 2})
        lists << userId << now - 120 << name;
    receive(Answer::ReqFriendRecommandAndListSucc, lists);

    // One asker and one suggestion remain. Of the four suggested ids, the first is mine, the
    // second a friend's and the third the asker's.
    ASSERT_EQ(rowCount(kFound), 2);
    // Minutes are rounded down: 59 seconds give 0 and 120 give 2.
    EXPECT_EQ(textAt(row(kFound, 0) + "last_time"), formatText(Text::MinutesAgo, 0));
    EXPECT_EQ(textAt(row(kFound, 1) + "last_time"), formatText(Text::MinutesAgo, 2));
    snap("friends-long-names");
    // The asker's row leaves after the first refusal, so the suggestion is at index 0 when
    // "invite" is tapped. The server knows neither player.
    for (const char* button : {"ok", "invite"}) {
        tap(row(kFound, 0) + button);
        EXPECT_EQ(notice(), textOf(Text::FriendGone)) << button;
    }
}

TEST_F(Friends, PlacesFollowTheScoresAndMineShowsOnceIHaveOne)
{
    // Ids rise in the order of the names, so "None" gets no score at all, "Zero" 0, "Low" 5 and
    // "High" 2500.
    int64_t userId = kUnknownId;
    for (const char* nick : {"None", "Zero", "Low", "High"})
        receiveFriend({.m_llUserId = userId++, .m_strNick = nick});
    const std::vector<GmFriendSeasonScore> scores = {{kUnknownId + 1, 0}, {kUnknownId + 2, 5}, {kUnknownId + 3, 2500}};
    model().m_MyInfo.m_nLeagueScore = 0;
    receiveScores(scores);
    EXPECT_FALSE(shows(kMyLine + "score") || shows(kMyLine + "rank"));

    // My 1200 lies between 2500 and 5, which makes me second and moves "Low" to place 3. A score
    // of 0 earns no place, nor does a missing one.
    model().m_MyInfo.m_nLeagueScore = 1200;
    receiveScores(scores);
    EXPECT_EQ(textAt(kMyLine + "score"), "1,200");
    EXPECT_EQ(textAt(kMyLine + "rank"), "2");
    ASSERT_EQ(rowCount(kFriends), 4);
    int index = 0;
    for (const auto& [nick, place] : {std::pair("High", "1"), {"Low", "3"}, {"Zero", ""}, {"None", ""}}) {
        const std::string line = row(kFriends, index++);
        EXPECT_EQ(textAt(line + "nic"), nick);
        EXPECT_EQ(shows(line + "rank") ? textAt(line + "rank") : "", place) << nick;
    }
}

TEST_F(Friends, HeartCountdownsEndTogetherAndOutliveTheirFriends)
{
    // Set before the friends arrive: with 600 seconds to wait and 100 gone, 500 are left, shown as
    // 0:08:20.
    GmGameInfo::m_pInst->m_nHeartSendSec = 600;
    const int64_t sent = model().GetCurrentServerTime() - 100;
    for (int64_t userId = kUnknownId; userId < kUnknownId + 4; ++userId)
        receiveFriend({.m_llUserId = userId, .m_strNick = "Waiting", .m_llHeartSendTime = sent});
    receiveFriend({.m_llUserId = kUnknownId + 4, .m_strNick = "Heartless", .m_cHeartOff = 1});
    receiveScores({});
    EXPECT_EQ(textAt(row(kFriends, 0) + "time"), "0:08:20");
    EXPECT_TRUE(shows(row(kFriends, 4) + "off"));

    // This answer takes the row away as well, while the direct removal below leaves a row without
    // a friend. The rows are then two waiting friends, the orphan at index 2 and "Heartless".
    receive(Answer::ReqFriendDeleteSucc, packet(kUnknownId + 3));
    GmGameFriends::m_pInst->RemoveFriend(kUnknownId + 2); // As a new sign-in does, behind the list's back.
    EXPECT_TRUE(waitUntil([] { return textAt(row(kFriends, 1) + "time") == "0:08:15"; }, 6));

    // The countdown stood at 0:08:15, which is 495 seconds, so this brings both to their end
    // together.
    game().skipTime(495);
    step(0.2);
    for (const int index : {0, 1}) {
        EXPECT_FALSE(shows(row(kFriends, index) + "time"));
        EXPECT_TRUE(Driver::find(row(kFriends, index) + "heart_invite")->isTouchEnabled());
    }
    hold(row(kFriends, 2) + "nic", kLongPress);
    EXPECT_FALSE(shows(kBox)) << "that friend has gone";
    tap(row(kFriends, 2) + "nic");
    EXPECT_EQ(notice(), textOf(Text::RecordUnavailable));

    // The press begins on the heart button but must ask about removal, and letting go must not
    // send a heart.
    hold(row(kFriends, 0) + "heart_invite", kLongPress);
    EXPECT_EQ(message(), formatText(Text::AskRemoveFriend, "Waiting"));
    answer("no");
    EXPECT_FALSE(shows(kBox)) << "a long press is not also a tap";
}

TEST_F(Friends, TheNextVisitAsksAgainAndCountsOn)
{
    befriendResident();
    tap(row(kFriends, 0) + "heart_invite");
    answer("yes");
    const std::string before = textAt(row(kFriends, 0) + "time");
    // Leaving the lobby and coming back destroys the panel but keeps the session, so the list has
    // to be fetched again and the countdown must go on from where it was.
    for (const ESceneType scene : {ESceneType::ReconnectLogo, ESceneType::Lobby}) {
        GmSceneManager::m_pInst->ChangeScene(scene);
        step(1);
    }
    EXPECT_FALSE(shows(kFriends));
    tap(kFriendsTab);
    ASSERT_EQ(rowCount(kFriends), 1);
    EXPECT_NE(textAt(row(kFriends, 0) + "time"), before);
    tap(kPanel + "friend");
    EXPECT_TRUE(shows("all_select") && !shows(kFriends));
}

TEST_F(Friends, ACardShowsItsFiguresAndSaysWhyThereIsNoDuel)
{
    receiveCard(0, 5, "あいうえおかきくけこさしすせ");
    EXPECT_EQ(textAt(kCard + "winning_back/rate"), "33.3%");
    EXPECT_EQ(textAt(kCard + "score/point"), formatText(Text::WinsDrawsLosses, 1, 0, 2));
    EXPECT_EQ(textAt(kCard + "back_top/point"), formatText(Text::PointCount, "1,234,567"));
    EXPECT_EQ(textAt(kCard + "max_successive/rate"), formatText(Text::StreakCount, "1,000"));
    EXPECT_EQ(textAt(kCard + "ladder_point/point"), formatText(Text::PointCount, "5,432"));
    EXPECT_FALSE(shows(kCard + "5m") || shows(kCard + "1m") || shows(kCard + "on"));
    step(1);
    snap("record-offline");
    tap(kCard + "fight");
    EXPECT_EQ(notice(), textOf(Text::DuelPlayerOffline));
    tap(kCard + "close");

    receiveCard(1);
    // The first three rows each lack one thing, in turn coins, hearts and diamonds, where 1 is
    // below the price of 2. The last lacks nothing and gets the question.
    const std::pair<standin::Balances, std::string> cases[] = {
        {{.coins = 0, .dia = 2, .hearts = 1}, textOf(Text::AskGetCoins)},
        {{.coins = 5000, .dia = 2, .hearts = 0}, textOf(Text::NoHearts)},
        {{.coins = 5000, .dia = 1, .hearts = 1}, textOf(Text::ErrorNoDiamonds)},
        {{.coins = 5000, .dia = 2, .hearts = 1}, formatText(Text::AskFriendDuel, "Ghost", 2)},
    };
    for (const auto& [balances, expected] : cases) {
        servers().setBalances(kNickname, balances);
        step(1);
        tap(kCard + "fight");
        EXPECT_EQ(message(), expected);
        // Some of these boxes have a single "ok" and others ask yes or no. Declining leaves the
        // card open for the next row.
        answer(shows(kBox + "/ok") ? "ok" : "no");
    }
    tap(kCard + "fight");
    answer("yes");
    // The client believes that "Ghost" is online, but the server does not know the player and
    // refuses.
    EXPECT_EQ(notice(), textOf(Text::DuelPlayerGone));
}

TEST_F(Friends, AStrangerFromTheLeagueIsMetInTheHighRoom)
{
    // This button leads from the friends back to the league, whose first player is not a friend of
    // mine.
    tap(kPanel + "friend");
    tap("all_select/rankers/#0");
    tap(kCard + "fight");
    answer("yes");
    ASSERT_TRUE(waitFor(ESceneType::Match));
    EXPECT_EQ(MatchBoard().m_cMatchKind, RoomClass::kHigh);
}

TEST_F(Friends, EveryFifthInvitationFetchesTheMail)
{
    // 10 is a multiple of five and must send a request, while 11 is not and must send nothing.
    for (const auto& [count, fetches] : {std::pair(int16_t{11}, false), {int16_t{10}, true}}) {
        const auto before = ConnectedGameSession()->GetProgress().packetsWritten;
        receive(Answer::ReqWiramInviteFCheckSucc, packet(std::string("9000000000"), count));
        EXPECT_EQ(ConnectedGameSession()->GetProgress().packetsWritten > before, fetches) << count;
    }
    // The id arrives as text and is kept as a number. This one is too large for 32 bits, so a
    // narrower key would lose it.
    EXPECT_TRUE(model().m_mapInviteCheck.contains(9'000'000'000));
}
