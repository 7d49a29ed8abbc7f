#include "Journey.h"
#include "Shortcuts.h"
#include "app/Captions.h"
#include "engine/scene/Scheduler.h"
#include "framework/text/Common.h"
#include "match/board/Board.h"
#include "protocol/model/GmClientModel.h"
#include "standin/Servers.h"

namespace {

// The prefixes end in a slash so that a child's name can be appended directly, while the two row
// paths do not, because row() adds its own.
const std::string kReplays = "eJson_ReplayList/";
const std::string kReplayRows = kReplays + "game_list";
const std::string kRooms = "eJson_WatchingList/";
const std::string kRoomRows = kRooms + "game_list";
const std::string kMatch = "eJson_Ingame/";

constexpr int kFee = 200;
constexpr double kWholeMatch = 900;

// Index 2 of kReplayRows gives "eJson_ReplayList/game_list/#2".
std::string row(const std::string& list, int index)
{
    return list + "/#" + std::to_string(index);
}

// Turning stones over changes their colour but not this sum, so it grows by one for each move and
// stays put on a pass.
int stonesPlaced()
{
    return MatchBoard().CountStones(CellValue::kDark) + MatchBoard().CountStones(CellValue::kLight);
}

void receiveMyReplays(const std::vector<ReplayData>& replays)
{
    // The stream takes the width of each value from its C++ type, hence the cast of the count to
    // 16 bits and the widening of the time to 64. The fields go out as id, points, players, day,
    // time, which is not the order in which ReplayData is initialised.
    OxMemStream list;
    list << static_cast<int16_t>(replays.size());
    for (const ReplayData& each : replays)
        list << each.m_llReplayId << each.m_nPoint << each.m_strPlayer << each.m_strDay << int64_t{each.m_nTime};
    receive(Answer::ReqReplayListMySucc, list);
}

void receiveRooms(int32_t page, int16_t count, const std::string& nick = "A")
{
    OxMemStream list;
    list << page << count;
    // Room ids count up from 900000 and all rows carry the same two bytes, so rows of one answer
    // differ only by id.
    for (int32_t room = 0; room < count; ++room)
        list << 900'000 + room << RoomClass::kHigh << uint8_t{59} << uint8_t{0} << nick << nick;
    receive(Answer::ReqWatchingRoomListSucc, list);
}

void receiveReplay(const std::string& description, const std::string& moves, const std::string& viewer)
{
    receive(Answer::ReqReplayTargetSucc, packet(int64_t{1000}, description, moves, viewer));
}

} // namespace

TEST_P(Tour, ReplayListIsPagedAndItsFirstReplayPlays)
{
    enterLobby();
    tap("replay");
    EXPECT_EQ(rowCount(kReplayRows), 30);
    snap("replays-all");
    scrollToBottom(game(), kReplayRows);
    EXPECT_EQ(rowCount(kReplayRows), 40);
    // The second page brought only ten rows, so another scroll to the end must add nothing.
    scrollToBottom(game(), kReplayRows);
    EXPECT_EQ(rowCount(kReplayRows), 40);

    tap(kReplays + "user");
    EXPECT_TRUE(rowCount(kReplayRows) == 0 && shows(kReplays + "empty"));
    snap("replays-mine-none");
    receiveMyReplays({{1, "2026-01-31  Mine", "Tester VS Marigold", 3, 0}});
    hold(row(kReplayRows, 0), 2);
    snap("replays-delete");
    answer("no");
    tap(kReplays + "newest");
    EXPECT_FALSE(shows(kReplays + "empty"));
    snap("replays-newest");
    scrollToBottom(game(), kReplayRows);
    EXPECT_EQ(rowCount(kReplayRows), 40);

    tap(kReplays + "close");
    tap("replay");
    // The button of the selected tab takes no touches, which is how the open tab is recognised
    // here.
    EXPECT_FALSE(Driver::find(kReplays + "all")->isTouchEnabled()) << "it opens on the first tab again";
    const int64_t coins = servers().balances(kNickname)->coins;
    tap(row(kReplayRows, 0));
    EXPECT_EQ(message(), formatText(Text::AskWatchReplay, kFee));
    answer("yes");
    ASSERT_TRUE(waitFor(ESceneType::Match));
    EXPECT_EQ(GmClientModel::m_pInst->m_MyInfo.m_llCoin, coins - kFee);
    step(40);
    snap("replay-playing");
    EXPECT_FALSE(shows(kMatch + "mission_back"));

    // The speed is changed before leaving, so that the time scale of 1 expected in the lobby has
    // to be restored by the exit.
    tap(kMatch + "slow");
    tap(kMatch + "exit");
    EXPECT_EQ(game().scene(), ESceneType::Lobby);
    EXPECT_EQ(Scheduler::shared().timeScale(), 1);
}

TEST_F(Journey, ReplayWithAPassPlaysToItsEndAtEverySpeed)
{
    enterLobby();
    tap("replay");
    tap(row(kReplayRows, 0));
    answer("yes");
    ASSERT_TRUE(waitFor(ESceneType::Match));

    // Runs frame by frame until a stone is added and returns the time that took, or about
    // kPatience if none comes.
    const auto secondsToNextMove = [this] {
        const int before = stonesPlaced();
        double seconds = 0;
        for (; stonesPlaced() == before && seconds < kPatience; seconds += Driver::kFrameSeconds)
            step();
        return seconds;
    };
    for (const auto& [button, seconds] : {std::pair("slow", 6.0), {"start", 3.0}, {"fast", 1.5}}) {
        tap(kMatch + button);
        // The button is pressed somewhere between two moves, so the first result is a partial
        // interval and is dropped. It lines the next call up with a move, and only that one
        // measures a full interval.
        secondsToNextMove();
        EXPECT_NEAR(secondsToNextMove(), seconds, 0.1) << button;
    }

    // A move is two characters, such as "d3". Fifty-eight moves make 116 characters and end with
    // 62 stones, the four of the opening included.
    const int moves = static_cast<int>(GmClientModel::m_pInst->m_ReplayTarget.m_strMoves.size() / 2);
    ASSERT_TRUE(waitUntil([] { return shows(kMatch + "onemore") || shows(kMatch + "nomore"); }, kWholeMatch));
    EXPECT_TRUE(waitUntil([moves] { return stonesPlaced() == 4 + moves; }, kWholeMatch));
    EXPECT_TRUE(waitFor(ESceneType::Lobby));
}

TEST_F(Journey, DamagedReplaysAreRefusedAndOddOnesEndCleanly)
{
    const std::string sound = R"({"s":0,"an":"Ann","at":0,"bn":"Bob","bt":1})";
    enterLobby();
    // The first pair has a good description but no moves, the second a move but numbers where the
    // names should be strings.
    for (const auto& [description, moves] : {std::pair(sound, ""), {R"({"s":0,"an":1,"at":0,"bn":2,"bt":1})", "d3"}}) {
        receiveReplay(description, moves, "Ann");
        EXPECT_EQ(message(), textOf(Text::ReplayDamaged));
        answer("ok");
    }

    // Only the first of these four pairs is playable: z9 is off the board, the next is no text at
    // all, and a1 touches no stone. The literal is split because a hex escape takes every hex
    // digit that follows, so "a1" would otherwise become part of \xFF.
    receiveReplay(sound,
                  "d3z9\x01\xFF"
                  "a1",
                  "Nobody");
    ASSERT_TRUE(waitFor(ESceneType::Match));
    // The viewer is neither player, so the seats cannot follow the viewer's name, and Bob gets the
    // user's place.
    EXPECT_EQ(textAt(kMatch + "user_nick"), "Bob");
    EXPECT_EQ(textAt(kMatch + "partner_nick"), "Ann");
    EXPECT_TRUE(waitFor(ESceneType::Lobby, 60));
}

TEST_F(Journey, ReplayRowsKeepWholeIdsAndWearTheRightTag)
{
    // This is 4294967303, whose low 32 bits are 7, the id of the first row below. An id cut short
    // anywhere would hit that row instead.
    constexpr int64_t kHighId = (int64_t{1} << 32) + 7;
    const auto now = static_cast<int32_t>(Common::timeIntervalSince1970());
    enterLobby();
    // The first row is a day old with few points, the second popular and new, the third an hour
    // old. The second shows that the hot tag displaces the new one, and the third that a player's
    // name is never used as a format string.
    receiveMyReplays({{7, "day", "Old VS Cold", 9, now - 86'400},
                      {kHighId, "day", "Hot VS New", 1234, now},
                      {8, "day", "%s VS %n", 9, now - 3600}});
    step(1);
    const auto tags = [](int index) {
        return std::pair(shows(row(kReplayRows, index) + "/hot"), shows(row(kReplayRows, index) + "/new"));
    };
    EXPECT_EQ(tags(0), std::pair(false, false));
    EXPECT_EQ(tags(1), std::pair(true, false));
    EXPECT_EQ(tags(2), std::pair(false, true));

    receive(Answer::ReqRemoveReplaySucc, packet(kHighId));
    ASSERT_EQ(rowCount(kReplayRows), 2);
    EXPECT_EQ(textAt(row(kReplayRows, 0) + "/player"), "Old VS Cold");

    // With the second replay removed, index 1 is now the row with id 8.
    hold(row(kReplayRows, 1), 2);
    EXPECT_EQ(message(), formatText(Text::AskDeleteReplay, "%s VS %n"));
    answer("yes");
    EXPECT_EQ(message(), textOf(Text::ReplayDeleteFailed)) << "it is a resident's";
    answer("ok");

    // Cut to 32 bits, this would be the id of a replay that exists.
    receiveMyReplays({{kHighId, "day", "Gone VS Gone", 0, now}});
    tap(row(kReplayRows, 0));
    answer("yes");
    EXPECT_EQ(message(), textOf(Text::ReplayLoadFailed));
}

TEST_F(Journey, AReplayNeedsItsWholeFee)
{
    enterLobby();
    tap("replay");
    // Exactly 200 coins are enough to be asked about watching, while 199 lead to the offer of more
    // coins.
    for (const auto& [coins, question] :
         {std::pair(kFee, formatText(Text::AskWatchReplay, kFee)), {kFee - 1, textOf(Text::AskGetCoins)}}) {
        GmClientModel::m_pInst->m_MyInfo.m_llCoin = coins;
        tap(row(kReplayRows, 0));
        EXPECT_EQ(message(), question);
        answer("no");
    }
}

TEST_P(Tour, AMatchIsWatchedAndLeft)
{
    enterLobby();
    receiveRooms(0, 0);
    EXPECT_TRUE(shows("eJson_WatchingList/empty"));
    snap("watch-list-none");
    tap("eJson_WatchingList/close");
    tap("start");
    tap("start_s");
    EXPECT_EQ(rowCount(kRoomRows), 4);
    snap("watch-list");
    // Read now, because the list is gone once the match scene is up.
    const std::string players = textAt(row(kRoomRows, 0) + "/player");
    tap(row(kRoomRows, 0));
    EXPECT_EQ(message(), formatText(Text::AskWatch, kFee));
    answer("yes");
    ASSERT_TRUE(waitFor(ESceneType::Match));
    EXPECT_EQ(textAt(kMatch + "partner_nick") + " VS " + textAt(kMatch + "user_nick"), players);
    EXPECT_FALSE(shows(kMatch + "f_mission"));

    const int placed = stonesPlaced();
    EXPECT_TRUE(waitUntil([placed] { return stonesPlaced() > placed + 2; }, 60));
    snap("watch-match");
    // The watcher's own arrival must not be announced, but the next one, under another name, must
    // be.
    receive(Answer::NoticeEnterLeaveObserver, packet(uint8_t{1}, std::string(kNickname)));
    EXPECT_FALSE(shows(kMatch + "watching"));
    receive(Answer::NoticeEnterLeaveObserver, packet(uint8_t{1}, std::string("Marigold")));
    step(0.5);
    EXPECT_EQ(textAt(kMatch + "watching/user"), formatText(Text::WatcherEntered, "Marigold"));
    snap("watch-visitor");

    tap(kMatch + "exit");
    EXPECT_TRUE(waitFor(ESceneType::Lobby));
}

TEST_F(Journey, AWatchedMatchEndsByItself)
{
    enterLobby();
    tap("start");
    tap("start_s");
    tap(row(kRoomRows, 3));
    answer("yes");
    ASSERT_TRUE(waitFor(ESceneType::Match));
    EXPECT_TRUE(waitFor(ESceneType::Lobby, kWholeMatch));
}

TEST_F(Journey, WatchListAsksOnlyAfterAFullPageAndOutlivesItsRecords)
{
    const auto asksForMore = [this] {
        bool asked = false;
        auto* list = dynamic_cast<ListView*>(Driver::find(kRoomRows));
        // The request may be pending for a few frames only, so each of the 30 frames is looked at
        // and one hit is kept.
        list->scrollToEnd(0.1f);
        for (int frame = 0; frame < 30; ++frame, step())
            asked |= ConnectedGameSession()->IsAwaiting(Request::WatchingRoomList);
        return asked;
    };
    enterLobby();
    // A page holds 30 rooms. With 29 the list knows it has reached the end, with 30 there may be
    // more.
    receiveRooms(0, 29);
    EXPECT_FALSE(asksForMore());
    receiveRooms(0, 30);
    EXPECT_TRUE(asksForMore());

    receiveRooms(0, 2, "あいうえおかきくけこさしすせ");
    // A failed request for more rooms must leave the rows already shown in place and usable.
    receive(Answer::ReqWatchingRoomListFail, packet());
    EXPECT_EQ(textAt(row(kRoomRows, 1) + "/percent"), "98%");
    snap("watch-list-long-names");
    tap(row(kRoomRows, 1));
    answer("yes");
    EXPECT_EQ(message(), textOf(Text::WatchMatchOver));
}
