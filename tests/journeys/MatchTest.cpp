#include "Journey.h"
#include "Matches.h"
#include "Shortcuts.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "engine/audio/Audio.h"
#include "framework/text/Format.h"
#include "match/effects/Cues.h"
#include "protocol/GmNetworkManager.h"
#include "standin/Servers.h"

#include <bit>
#include <limits>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsFalse;
using testing::Not;

namespace {

const std::string kMatch = "eJson_Ingame/";
constexpr const char* kConnectionLost = "eJson_NetworkOut/back_panel";
// Stepped through once the match scene is up, so that a guest test begins with the opening over
// and the first hints showing.
constexpr double kOpeningSeconds = 6.5;
/// Longer than the counters roll.
constexpr double kRollSeconds = 2.5;

GmClientModel& client()
{
    return *GmClientModel::m_pInst;
}

// Joins the tens and the ones label before converting, so "0" and "4" give 4. If both labels were
// empty, std::stoi would throw, so call this only while the match screen is up.
int shownCount(const std::string& nick)
{
    const Handle label = find(MatchScreen(), nick);
    return std::stoi(find<BitmapLabel>(label, "__tennumber").text() + find<BitmapLabel>(label, "__onenumber").text());
}

// The counters roll towards a new value, so let kRollSeconds pass after a move before calling
// this. Earlier, the labels may still show a number in between.
void expectScreenAgreesWithBoard()
{
    EXPECT_EQ(shownBoard(), Driver::board());
    EXPECT_EQ(shownCount("user_nick"), MatchBoard().CountStones(client().m_cMyColor));
    EXPECT_EQ(shownCount("partner_nick"), MatchBoard().CountStones(client().m_cOtherColor));
}

// Chooses what describe() leaves out, for comparing two matches that may rightly differ in some
// respects.
struct Described {
    bool texts = true;
    bool places = true;
    /// Nodes that may differ from one match to the next; the emoticon button wiggles at random.
    std::vector<std::string_view> ignored = {"emoticon"};
};

/// Everything that shows under the node, a line each: what, where and how strongly.
std::string describe(const Node& node, const Described& what = {})
{
    // Returns before the children are visited, so hiding or ignoring a node drops its whole
    // subtree from the description.
    if (!node.isVisible() || node.opacity() == 0 || std::ranges::find(what.ignored, node.name()) != what.ignored.end())
        return "";
    const auto* label = dynamic_cast<const TextWidget*>(&node);
    Rect box = node.worldBox();
    // Only the position is blanked. Width and height stay in the line, so a node of another size
    // is still noticed.
    if (!what.places)
        box.x = box.y = 0;
    std::string lines =
        format("%s '%s' %.0f %.0f %.0f %.0f %d\n", node.name().c_str(),
               label && what.texts ? label->text().c_str() : "", box.x, box.y, box.width, box.height, node.opacity());
    // Children are taken in their stored order, so two screens with the same nodes in another
    // order describe differently.
    for (const Node* child : node.children())
        lines += describe(*child, what);
    return lines;
}

// Takes the cells row by row, in the form of Driver::board, with '.' for empty and a digit for a
// colour. The string must hold kBoardSize squared characters, because each of them is read by
// index.
void receiveMove(int8_t color, int8_t row, int8_t col, const std::string& cells)
{
    OxMemStream move = packet(color, row, col, int32_t{0});
    for (int k = 0; k < kBoardSize * kBoardSize; ++k) {
        // The packet lists the board column by column, so the index is transposed: k % kBoardSize
        // is the row and k / kBoardSize the column. For k = 1 this reads cells[kBoardSize], the
        // first cell of the second row.
        const char cell = cells[k % kBoardSize * kBoardSize + k / kBoardSize];
        move << static_cast<int8_t>(cell == '.' ? CellValue::kEmpty : cell - '0');
    }
    receive(Answer::ReqReverceSucc, move);
}

/// Matches against the computer, in which a test can lay out any position.
class GuestJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        ASSERT_TRUE(waitFor("eJson_Terms"));
        LoadingScreen().with(&GmUIGameLoadingLayer::GuestLogin);
        startGuestMatch();
    }

    // Also used for a second match, once the lobby is the next scene. A failed ASSERT here leaves
    // only this method. Called from SetUp, it still keeps the test body from running.
    void startGuestMatch()
    {
        ASSERT_TRUE(waitFor(ESceneType::Lobby));
        step(1);
        tap("eJson_Main/start");
        ASSERT_EQ(game().scene(), ESceneType::Match);
        step(kOpeningSeconds);
    }
};

} // namespace

TEST_P(Tour, AMatchAgainstAPlayerShowsWhatTheServerSays)
{
    enterLobby();
    tap("eJson_Main/start");
    tap("start_m");
    ASSERT_TRUE(waitFor(ESceneType::Match));
    ASSERT_TRUE(waitForMyTurn(game()));
    step(0.5);
    snap("match-my-turn");
    // Ends when waitForMyTurn() returns false, which happens when the match is over or the wait
    // has failed.
    for (int move = 1; waitForMyTurn(game()); ++move) {
        step(kRollSeconds);
        expectScreenAgreesWithBoard();
        ASSERT_TRUE(playMove(game()));
        EXPECT_THAT(hints(), IsEmpty());
        if (move == 12) {
            step(1.4);
            snap("match-their-turn");
        }
    }
    // Positive when dark is ahead. With 40 dark and 24 light the lead is 16 and dark must be the
    // winner; with 32 each it is 0 and the result must be kDraw.
    const int lead = MatchBoard().CountStones(CellValue::kDark) - MatchBoard().CountStones(CellValue::kLight);
    EXPECT_EQ(client().m_GameResult.m_cResultWinner, lead > 0   ? CellValue::kDark
                                                     : lead < 0 ? CellValue::kLight
                                                                : kDraw);
    // The flag is expected after a draw as well as after a defeat, and is missing only when the
    // player has won.
    EXPECT_EQ(client().m_bRematch, client().m_GameResult.m_cResultWinner != client().m_cMyColor);
    EXPECT_EQ(client().m_MyInfo.GetGamesPlayed(), 1);
    EXPECT_EQ(client().m_MyInfo.m_llCoin, servers().balances(kNickname)->coins);
    EXPECT_TRUE(waitFor("eJson_GameSet"));
}

TEST_P(Tour, APlayerWhoDoesNotMoveIsCountedDownAndMovedFor)
{
    enterLobby();
    // Empties the record of sounds, so that the check below hears only what the opening played.
    Audio::shared().takePlayed();
    startMatch(game());
    ASSERT_TRUE(waitForMyTurn(game()));
    EXPECT_THAT(Audio::shared().takePlayed(), Not(Contains(HasSubstr("clock")))) << "no clock runs in the opening";
    EXPECT_EQ(textAt(kMatch + "partner_nick"), GmHudlayer::ManagerName(MatchBoard().GetEnemy()->m_sManager));

    std::string seen;
    // Moves the readings to the middle of each second, away from the moment at which the number
    // changes.
    step(0.5);
    for (int second = 0; second < 15; ++second, step(1)) {
        // Adds one entry per second: the time, then '!' and the second counter if that shows. At
        // second 0 this gives "15 ", at second 10 it gives "5!5 ".
        seen += textAt(kMatch + "time") + (shows(kMatch + "in_time") ? '!' + textAt(kMatch + "in_time") : "") + ' ';
        const bool ticks = testing::Value(Audio::shared().takePlayed(), Contains(HasSubstr("clock")));
        // The sounds are taken on each pass, so this covers only the second just gone. The clock
        // must be heard once, by the reading that shows 4, and not start again on later passes.
        EXPECT_EQ(ticks, second == 11) << second;
        if (second == 12)
            snap("match-countdown");
    }
    EXPECT_EQ(seen, "15 14 13 12 11 10 9 8 7 6 5!5 4!4 3!3 2!2 1!1 ");
    // The time has run out and a move was made for the player: two opening stones, one placed and
    // one turned make 4.
    EXPECT_EQ(MatchBoard().CountStones(client().m_cMyColor), 4);
    EXPECT_THAT(hints(), IsEmpty());
    EXPECT_FALSE(shows(kMatch + "in_time"));
}

TEST_P(Tour, PassesAreAnnouncedAndTheStonesAreCounted)
{
    constexpr float kTurnSeconds = 10;
    enterLobby();
    startMatch(game());
    for (int move = 0; move < 8; ++move)
        ASSERT_TRUE(playMove(game()));
    ASSERT_TRUE(waitForMyTurn(game()));
    // The packet names the side that gets the turn. If it is the opponent's colour the player has
    // no move and "nomore" shows; if it is the player's own, "onemore" does.
    for (const auto& [color, banner] :
         {std::pair{client().m_cOtherColor, "nomore"}, {client().m_cMyColor, "onemore"}}) {
        // The seconds travel as the raw bits of a float in a 32-bit integer, hence the bit_cast in
        // place of a conversion.
        receive(Answer::NoticeOneMoreTurn, packet(color, std::bit_cast<int32_t>(kTurnSeconds)));
        step(1);
        EXPECT_TRUE(shows(kMatch + banner));
        snap(std::string("match-") + banner);
        step(0.8);
        EXPECT_FALSE(shows(kMatch + banner));
    }

    MatchBoard().ClearBoardReserve();
    // Ends the match on the screen directly, so the count runs on a board that is far from full.
    MatchScreen()->OnGameEnd(client().m_cMyColor);
    step(1.8);
    EXPECT_THAT(MatchBoard().GetPlayingStones(), Each(Field(&Stone::m_pJewelEffect, IsFalse())));
    snap("match-final-count");
    // With the 1.8 above this is 5.5 seconds after the end, when the result must still be closed.
    // The 0.3 below brings it to 5.8, when it must be open.
    step(3.7);
    EXPECT_TRUE(shows(kMatch + "ch_e") && !shows("eJson_GameSet")) << "the manager has the last word";
    step(0.3);
    EXPECT_TRUE(shows("eJson_GameSet"));
}

TEST_F(Journey, ACutLineLeadsBackIntoTheMatch)
{
    enterLobby();
    startMatch(game());
    for (int move = 0; move < 14; ++move)
        ASSERT_TRUE(playMove(game()));
    ASSERT_TRUE(waitForMyTurn(game()));
    // Taken on the player's own turn, when the opponent has no move to make, so the same board can
    // be demanded after the return.
    const auto board = Driver::board();
    const std::string jewels = textAt(kMatch + "item_count");
    const std::string mission = textAt(kMatch + "f_mission");

    servers().cutGameConnections();
    tap(kConnectionLost);
    ASSERT_TRUE(waitFor(ESceneType::Match));
    ASSERT_TRUE(waitForMyTurn(game()));
    EXPECT_EQ(Driver::board(), board);
    expectScreenAgreesWithBoard();
    EXPECT_EQ(textAt(kMatch + "item_count"), jewels);
    EXPECT_EQ(textAt(kMatch + "f_mission"), mission);
    playToResult(game());
}

TEST_F(Journey, EveryWayOutOfAMatchEndsInTheLobby)
{
    enterLobby();
    // Set beforehand to show that starting a match clears it.
    client().m_bReplay = true;
    startMatch(game());
    EXPECT_FALSE(client().m_bReplay);
    const auto other = static_cast<uint16_t>(Request::ReplaySave);
    // Pretends that another request is still unanswered. The request to leave must then be put off
    // and not lost: after 3 seconds the match is still up, and it closes once the wait is removed.
    ConnectedGameSession()->AddWaitProtocal(other);
    MatchBoard().Reserve<BoardLeaveRoomPktReserve>(0.5f, 1);
    step(3);
    EXPECT_EQ(game().scene(), ESceneType::Match);
    ConnectedGameSession()->RemoveWaitProtocal(other);
    EXPECT_TRUE(waitFor(ESceneType::Lobby, 2)) << "the request was dropped";

    for (const Answer refusal : {Answer::ReqReEnterGameFail, Answer::ReqLeaveRoomFail}) {
        GmSceneManager::m_pInst->ChangeScene(ESceneType::ReconnectLogo);
        step();
        receive(refusal, packet());
        // Checked before any step, so handling the refusal must itself change the scene. The
        // packet is empty, which means the handler cannot rely on a body.
        EXPECT_EQ(game().scene(), ESceneType::Lobby);
        step();
    }
}

TEST_F(Journey, HostileNoticesChangeNothingAndCrashNothing)
{
    enterLobby();
    const std::string full(size_t{kBoardSize} * kBoardSize, '1');
    // No match has begun and the board has no stones, so a move that brings a full board must not
    // create any.
    receiveMove(0, 3, 4, full);
    EXPECT_FALSE(MatchBoard().HasStones());

    startMatch(game());
    ASSERT_TRUE(waitForMyTurn(game()));
    const std::string board = *Driver::board();
    // Each entry is colour, row and column. Rows and columns count from 1, so 0 lies outside; -128
    // and 127 are the ends of int8_t; 2 and -1 are neither side's colour. The current board is
    // sent along, so the position must come out unchanged.
    for (const auto [color, row, col] :
         {std::array<int8_t, 3>{0, 0, 0}, {0, 9, 4}, {1, -128, 127}, {2, 3, 4}, {-1, 3, 4}, {0, 4, 4}, {1, 1, 1}})
        receiveMove(color, row, col, board);
    // Time limits that are not a number, below zero or far too large. The short step after each
    // pair lets the clocks run on the value before the next one replaces it.
    for (const float limit : {std::numeric_limits<float>::quiet_NaN(), -5.f, 1e30f}) {
        receive(Answer::NoticeTurn, packet(int8_t{0}, std::bit_cast<int32_t>(limit)));
        receive(Answer::NoticeGameTime, packet(std::bit_cast<int32_t>(limit)));
        step(0.1);
    }
    // A colour that does not exist, in a packet that also stops before the seconds.
    receive(Answer::NoticeOneMoreTurn, packet(int8_t{7}));
    step(kRollSeconds);
    expectScreenAgreesWithBoard();
    EXPECT_TRUE(playMove(game()));

    // A new match without players, while the last move's effects are still to come.
    for (const Answer answer : {Answer::NoticeStartGame, Answer::NoticeOnBoardStartInfo, Answer::NoticeTurn})
        receive(answer, packet());
    step(kOpeningSeconds);
    receiveMove(0, 1, 1, full);
    receive(Answer::NoticeGameOver, packet());
    EXPECT_TRUE(waitFor("eJson_GameSet"));
}

TEST_F(GuestJourney, IsPlayedToItsResultAndLeftWithoutTheServer)
{
    playAt(game(), {1, 1});
    EXPECT_EQ(hints().size(), 4u) << "an illegal tap changes nothing";
    // The player makes no legal move, so the count can reach 4 only through the move made when the
    // time runs out: two stones, one placed and one turned.
    ASSERT_TRUE(waitUntil([] { return MatchBoard().CountStones(CellValue::kDark) == 4; })) << "the clock moves for me";
    EXPECT_NEAR(client().m_fServerGameTime, 20, 0.1);

    playToEnd(game());
    const int lead = MatchBoard().CountStones(CellValue::kDark) - MatchBoard().CountStones(CellValue::kLight);
    // The score starts at 5000 and moves by 100 for each stone of the lead, but not below zero. A
    // lead of 10 gives 6000; one of -60 would give -1000 and is held at 0.
    EXPECT_EQ(client().m_MyInfo.m_nLeagueScore, std::max(5000 + 100 * lead, 0));
    // The last move has been made, so this only waits for the result to open and slide in.
    playToResult(game());
    tap("eJson_GameSet/ok");
    EXPECT_TRUE(waitFor(ESceneType::Lobby, 2));
}

TEST_F(GuestJourney, MyOwnMoveRollsTheCounter)
{
    playAt(game(), hints().front());
    std::vector<int> seen;
    // Reads the counter on every frame for a second and keeps a value only when it changes. The 3
    // in the expected list shows that the counter passes through it and does not jump from 2 to 4.
    for (double time = 0; time < 1; time += Driver::kFrameSeconds, step())
        if (seen.empty() || seen.back() != shownCount("user_nick"))
            seen.push_back(shownCount("user_nick"));
    EXPECT_THAT(seen, ElementsAre(2, 3, 4));
}

TEST_F(GuestJourney, ASideWithoutAMovePasses)
{
    // Dark at (1,3) turns (1,2) and leaves light only (3,2), which has no line over a dark stone
    // to an empty cell. Light must pass, and dark's one remaining move is (3,3).
    layOut({"xo", "", "xo"});
    playAt(game(), {1, 3});
    EXPECT_TRUE(shows(kMatch + "onemore"));
    ASSERT_TRUE(waitForMyTurn(game()));
    EXPECT_THAT(hints(), ElementsAre(CellPos{3, 3}));

    // After dark's (1,3), light can play (3,3) and (5,3), each turning one stone, while dark has
    // no move in between. It ends with six light stones against three dark ones.
    layOut({"xo", "", "ox", "", "ox"});
    playAt(game(), {1, 3});
    EXPECT_TRUE(waitFor(kMatch + "nomore"));
    EXPECT_FALSE(waitForMyTurn(game())) << "the computer moves twice, and then nobody can";
    EXPECT_EQ(client().m_GameResult.m_cResultWinner, CellValue::kLight);
}

TEST_F(GuestJourney, ALegalCellTakesATapOnlyOnceItsHintShows)
{
    ASSERT_TRUE(playMove(game()));
    // The turn comes back to the player before the hints appear. The test needs this gap, and the
    // assertion below makes sure that it is there.
    ASSERT_TRUE(waitUntil([] { return client().IsPlayersTurn(); }));
    ASSERT_THAT(hints(), IsEmpty());
    int8_t row = 0, col = 0;
    // Fills row and col with a move for dark, so the tap that follows is on a cell that is legal
    // but not yet marked.
    MatchBoard().Computer(CellValue::kDark, row, col);
    const auto before = Driver::board();
    playAt(game(), {row, col});
    EXPECT_EQ(Driver::board(), before);

    ASSERT_TRUE(waitForMyTurn(game()));
    playAt(game(), {row, col});
    EXPECT_EQ(MatchBoard().GetStone(row, col)->m_cType, CellValue::kDark);
}

TEST_F(GuestJourney, ASecondMatchLooksLikeTheFirstWheneverTheFirstWasLeft)
{
    // Described at the end of the opening, the same moment at which startGuestMatch() leaves every
    // later match.
    const std::string first = describe(*MatchScreen());
    // During the white flash, the cut-in, the flight, the slam and the flips of a corner with a jewel.
    for (const double seconds : {0.3, 1.5, 4.0, 5.0, 6.0}) {
        // Dark takes the corner (1,1) and turns (1,2) and (1,3). The fourth row still offers light
        // a move at (4,6), so the match does not end before it is left.
        layOut({".oox", "", "", "...ox"});
        MatchBoard().GetStone(1, 1)->m_cJewel = 1;
        MatchBoard().SetCompleteMission(0);
        playAt(game(), {1, 1});
        step(seconds);
        // Leaves at once, with the move's effects still under way, so anything they fail to put
        // back would show in the next match.
        GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
        startGuestMatch();
        EXPECT_EQ(describe(*MatchScreen()), first) << "left after " << seconds;
    }
}

TEST_F(Journey, ASecondOnlineMatchOpensAsCleanlyAsTheFirst)
{
    enterLobby();
    // Both matches should end in a win, because the steps after the result go through the gift
    // and, the first time, the offer of a title.
    servers().letPlayersWin(true);
    std::vector<std::string> openings;
    for (int match = 0; match < 2; ++match) {
        tap("eJson_Main/start");
        tap("start_m");
        ASSERT_TRUE(waitFor(ESceneType::Match));
        // Only the players, their badges and where the jewels lie may differ.
        const Described same = {.texts = false, .places = false, .ignored = {"emoticon", "2p_badge_position"}};
        openings.push_back(describe(*MatchScreen(), same));
        playToResult(game());
        tap("eJson_GameSet/ok");
        tap("eJson_Chice/c_box");
        step(3);
        tap("eJson_GetGiftPop/ok");
        ASSERT_TRUE(waitFor(ESceneType::Lobby));
        step(1);
        if (match == 0)
            answer("no"); // to wearing the title of a first win
    }
    EXPECT_EQ(openings[1], openings[0]);
}
