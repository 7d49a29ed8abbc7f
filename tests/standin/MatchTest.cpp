/*
 * Plays matches, duels, replays and a league season through the packets that a client exchanges
 * with the servers, and checks the answers field by field. A `Follower` takes the start of a
 * match, repeats the moves it is told on a `Position` of its own and compares the two boards,
 * while `playOut` moves the stage's clock on between its steps. `Result` then reads the end of the
 * match. Packets are read front to back, so the skipped sizes and the order of the reads must
 * match the layout. Notices wait until they are taken or drained.
 */
#include "Harness.h"
#include "engine/core/Json.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

constexpr int kSingle = 0;
constexpr int kBeginner = 1;
constexpr int64_t kWeek = 7 * 24 * 3600;

/// Reads one player's block up to its skin, and returns the id and the colour.
std::pair<int64_t, Colour> readPlayer(Received& packet)
{
    const int64_t id = packet.i64();
    packet.text();
    const auto colour = static_cast<Colour>(packet.skip(4 * 4 + 2 + 2).i8());
    // The count says how many bytes of abilities follow, one for an ability. With three of them
    // the last skip covers 3 + 4 + 2 = 9 bytes and ends behind the block, where the caller reads
    // on.
    const int abilities = packet.skip(2 + 2).i8();
    packet.skip(abilities + 4 + 2);
    return {id, colour};
}

// Compares the next `kCells` bytes with `position`. The row runs fastest: byte 10 is row 10 % 8 +
// 1 = 3 of column 10 / 8 + 1 = 2. The low three bits are 0 for dark, 1 for light and 2 for an
// empty cell, and higher bits are ignored. A mismatch ends this function but not its caller, as
// `ASSERT_EQ` merely returns.
void expectBoard(Received& packet, const Position& position)
{
    for (int byte = 0; byte < kCells; ++byte) {
        const Cells cell = only(cellAt(byte % 8 + 1, byte / 8 + 1));
        ASSERT_EQ(packet.u8() & 7, (position.stones(Dark) & cell) ? 0 : (position.stones(Light) & cell) ? 1 : 2);
    }
}

/// Follows a match as a client would, and plays its first legal move.
struct Follower {
    explicit Follower(Player& player) : player(player)
    {
        Received start = player->take(Tell::MatchStart);
        for (int left = start.u8(); left > 0; --left) {
            // The block is read before the ids are compared, so the opponent's is consumed too;
            // otherwise the next read would start in the wrong place.
            if (const auto [id, itsColour] = readPlayer(start); id == player.ticket.id)
                colour = itsColour;
            start.text();
            start.skip(8 + 2 + 2);
        }
        kind = start.u8();
        EXPECT_TRUE(start.skip(4 + 8 + 1 + 1).isSpent());
        Received board = player->take(Tell::Board);
        expectBoard(board, position);
    }

    void catchUp()
    {
        while (player->has(Tell::Moved)) {
            Received moved = player->take(Tell::Moved);
            const auto mover = static_cast<Colour>(moved.i8());
            // The row gets a statement of its own because C++ does not fix the order in which a
            // call's arguments are evaluated, and both reads advance the same packet.
            const int row = moved.i8();
            position.play(mover, cellAt(row, moved.i8()));
            expectBoard(moved.skip(4), position);
        }
    }

    // Catches up before it looks for a turn, because the move is chosen from `position`, which
    // must hold the opponent's last move by then. The move sent is not played here: it comes back
    // as a Moved notice, and the next `catchUp` plays it.
    void step()
    {
        catchUp();
        bool myTurn = false;
        for (Tell notice : {Tell::Turn, Tell::TurnAgain})
            while (player->has(notice))
                myTurn |= player->take(notice).i8() == colour;
        if (myTurn) {
            Cells moves = position.legalMoves(colour);
            const Cell cell = takeFirst(moves);
            player->send(Packet(Ask::Move).i8(rowOf(cell)).i8(columnOf(cell)));
        }
    }

    Player& player;
    Colour colour = Dark;
    int kind = -1;
    Position position;
};

// Stops when the first follower has its MatchOver, or after 600 seconds, and needs at least one
// follower. The MatchOver is left waiting for the caller.
void playOut(Stage& stage, std::initializer_list<Follower*> followers)
{
    for (int second = 0; second < 600 && !(*followers.begin())->player->has(Tell::MatchOver); ++second) {
        stage.pass(1);
        for (Follower* follower : followers)
            follower->step();
    }
    // The last move can arrive after a follower's last step, so the positions are brought up to
    // the end here.
    for (Follower* follower : followers)
        follower->catchUp();
}

void enter(Player& player, int roomClass, int items = 0)
{
    player->ask(Packet(Ask::EnterRoom).i8(roomClass).i8(items), Tell::RoomEntered);
}

struct Result {
    explicit Result(Received over)
        : winner(over.i8()), score(over.skip(2).i32()), coinsWon(over.i32()), coins(over.skip(8 * 4).i64()),
          giftId(over.skip(3 * 4 + 3 + 3 * 2 + 1).i16()), gameId(over.skip(1).i32()), ladder(over.i32())
    {
        EXPECT_TRUE(over.isSpent());
    }

    // Keep these in the packet's order: members are initialised in the order of their declaration,
    // whatever the initialiser list says, and the reads continue from one to the next.
    int winner;
    int32_t score;
    int32_t coinsWon;
    int64_t coins;
    int16_t giftId;
    int32_t gameId;
    int32_t ladder;
};

// Wins a kBeginner match against an opponent who lets the player win. The player needs 200 coins
// for the entry, and the setting stays on afterwards.
Result winAMatch(Stage& stage, Player& player)
{
    stage->letPlayersWin(true);
    enter(player, kBeginner);
    stage.pass(5);
    Follower follower(player);
    playOut(stage, {&follower});
    const Result result(player->take(Tell::MatchOver));
    EXPECT_EQ(result.winner, follower.colour);
    return result;
}

/// The position that a replay ends in, played as the client does; `passes` counts the turns that were skipped.
Position playReplay(Received replay, int& passes)
{
    const JsonDocument description(replay.skip(8).text());
    const std::string moves = replay.text();
    const Json players = description.root();
    // The last text has to be exactly one of the two names in the JSON, so a name with quotes must
    // survive the escaping.
    EXPECT_THAT((std::array{players["an"].asString(), players["bn"].asString()}), Contains(replay.text()).Times(1));
    Position position;
    std::optional mover = static_cast<Colour>(players["s"].asInt());
    // A move is a column letter and a row digit: "c4" is row '4' - '0' = 4 of column 'c' - 'a' + 1
    // = 3.
    for (size_t at = 0; at < moves.size(); at += 2) {
        const Cell cell = cellAt(moves[at + 1] - '0', moves[at] - 'a' + 1);
        // `value()` throws when moves go on after the end of the game, so the dereferences below
        // are reached only with a mover.
        EXPECT_TRUE(position.legalMoves(mover.value()) & only(cell));
        position.play(*mover, cell);
        // Has to come before `mover` is replaced: a pass shows in the same colour being next
        // again.
        passes += position.nextAfter(*mover) == mover;
        mover = position.nextAfter(*mover);
    }
    EXPECT_FALSE(mover);
    return position;
}

TEST(StandinMatch, AWinAgainstAResidentPaysRanksAndGivesOneGift)
{
    Stage stage;
    Player ada(stage, "Ada");
    ada.setBalances({.coins = 1000, .hearts = 2, .experience = 99});
    const Result result = winAMatch(stage, ada);
    EXPECT_GE(result.coinsWon, 500);
    EXPECT_EQ(result.coins, 1000 - 200 + result.coinsWon);
    EXPECT_GT(result.ladder, 5000);
    EXPECT_EQ(ada.balances().hearts, 1);

    // A wrong id comes first, to show that a refusal does not use the gift up; the right one then
    // works once.
    ada->ask(Packet(Ask::OpenGift).i8(1).i16(result.giftId + 1), Tell::GiftRefused);
    Received gift = ada->ask(Packet(Ask::OpenGift).i8(1).i16(result.giftId), Tell::Gift);
    const Letter newest = ada.mailbox().front();
    EXPECT_EQ(gift.skip(1).i16(), newest.goods);
    EXPECT_EQ(gift.i32(), newest.amount);
    ada->ask(Packet(Ask::OpenGift).i8(1).i16(result.giftId), Tell::GiftRefused);
    ada->ask(Packet(Ask::LeaveRoom), Tell::RoomLeft);

    EXPECT_EQ(ada->ask(Packet(Ask::Award).i8(0), Tell::Awarded).skip(1).u8(), 5) << "a new level fills the hearts";
    ada->ask(Packet(Ask::Award).i8(0), Tell::AwardRefused);
    stage.restart();
    const Profile profile = ada.reconnect();
    EXPECT_EQ(std::tuple(profile.wins, profile.score, profile.coins), std::tuple(1, result.score, result.coins));
}

TEST(StandinMatch, EntryIsRefusedWithoutTheMeans)
{
    Stage stage;
    Player ada(stage, "Ada");
    const auto refusal = [&](int roomClass, int items) {
        return Refusal{ada->ask(Packet(Ask::EnterRoom).i8(roomClass).i8(items), Tell::RoomRefused).u8()};
    };
    ada.setBalances({.coins = 699, .hearts = 0});
    EXPECT_EQ(refusal(kSingle, 0), Refusal::NoHearts);
    // Ten minutes give a heart back, so the coins are what stops the next entry: the fee of 200
    // leaves 499, less than the items cost.
    stage.leap(10 * 60);
    EXPECT_EQ(refusal(kBeginner, 1), Refusal::NoCoins);
    EXPECT_EQ(refusal(3, 0), Refusal::Invalid);
    enter(ada, kSingle, 4);
    EXPECT_EQ(refusal(kSingle, 0), Refusal::InMatch);
    stage.pass(1);
    EXPECT_EQ(Follower(ada).kind, kSingle);
    EXPECT_EQ(ada.balances(), (Balances{.coins = 199}));
}

TEST(StandinMatch, OnlyALegalMoveInTimeCountsAndTheClockMovesForTheRest)
{
    Stage stage;
    Player ada(stage, "Ada");
    Player bob(stage, "Bob");
    enter(ada, kBeginner);
    enter(bob, kBeginner);
    const bool adaBegins = Follower(ada).colour == Dark;
    Player& dark = adaBegins ? ada : bob;
    Player& light = adaBegins ? bob : ada;
    dark->ask(Packet(Ask::Move).i8(3).i8(4), Tell::MoveRefused);

    stage.pass(6);
    EXPECT_EQ(dark->take(Tell::Turn).skip(1).f32(), 15);
    light->ask(Packet(Ask::Move).i8(3).i8(4), Tell::MoveRefused);
    for (const auto& [row, column] : {std::pair{1, 1}, {4, 4}, {11, 3}, {-5, 5}})
        dark->ask(Packet(Ask::Move).i8(row).i8(column), Tell::MoveRefused);
    dark->ask(Packet(Ask::LeaveRoom), Tell::LeaveRefused);
    // The turn lasts 15 seconds: nothing has moved after 14.9, and the last 0.1 makes the clock
    // play. The drain in between keeps older notices out of the exact list.
    stage.pass(14.9);
    EXPECT_FALSE(dark->has(Tell::Moved));
    dark->drain();
    stage.pass(0.1);
    EXPECT_THAT(dark->drain(), ElementsAre(Tell::Moved, Tell::Turn));
}

/// Lets the clock play a whole match, checks the notice after each move, and counts the corners and the passes.
void followTurns(Stage& stage, Player& player, int& corners, int& passes)
{
    enter(player, kSingle);
    stage.pass(7);
    player->drain();
    Position position;
    for (Colour mover = Dark;;) {
        stage.leap(30);
        Received moved = player->take(Tell::Moved);
        ASSERT_EQ(moved.i8(), mover);
        const int row = moved.i8();
        const Cell cell = cellAt(row, moved.i8());
        position.play(mover, cell);
        const auto next = position.nextAfter(mover);
        // No turn is announced after the last move, so the loop has to end before it takes one.
        if (!next)
            return;
        const bool corner = (only(cell) & kCorners) != 0;
        Received turn = player->take(next == mover ? Tell::TurnAgain : Tell::Turn);
        EXPECT_EQ(turn.i8(), *next);
        EXPECT_EQ(turn.f32(), corner ? 22 : 15);
        corners += corner;
        // `exchange` hands back the colour that has just moved while it stores the next one; the
        // two are equal after a pass.
        passes += std::exchange(mover, *next) == *next;
    }
}

TEST(StandinMatch, EveryMoveIsFollowedByTheRightTurnWhichIsLongerAfterACorner)
{
    Stage stage;
    Player ada(stage, "Ada");
    int corners = 0;
    int passes = 0;
    // Whether a pass occurs depends on the moves, so matches are played until one has, at most 20.
    // Both counts must be above zero, or a branch of the checks would not have run.
    for (int match = 0; match < 20 && passes == 0; ++match)
        followTurns(stage, ada, corners, passes);
    EXPECT_GT(corners, 0);
    EXPECT_GT(passes, 0);
}

TEST(StandinMatch, APlayerReEntersWhileTheMatchRunsAndIsPaidWhenItHasEnded)
{
    Stage stage;
    Player ada(stage, "Ada");
    enter(ada, kSingle);
    stage.pass(10);
    stage->cutGameConnections();
    EXPECT_TRUE(ada.reconnect().reEnters);
    ada->drain();
    Received again = ada->ask(Packet(Ask::ReEnter), Tell::ReEntered);
    for (int left = again.i8(); left > 0; --left)
        readPlayer(again);
    expectBoard(again, Position());
    EXPECT_TRUE(again.skip(4 + 3).isSpent());
    // The first turn of a kSingle match begins after 7 seconds; 10 have passed, so 3 of its 15 are
    // gone.
    EXPECT_EQ(ada->take(Tell::Turn).skip(1).f32(), 12) << "what is left of the turn";

    stage->cutGameConnections();
    // The match ends within these 900 seconds with Ada away. A score of -1 would mean that no
    // match had counted.
    stage.pass(900);
    const Profile profile = ada.reconnect();
    EXPECT_FALSE(profile.reEnters);
    EXPECT_GE(profile.score, 0);
    ada->ask(Packet(Ask::ReEnter), Tell::ReEntryRefused);
}

TEST(StandinMatch, ADuelIsWatchedAndItsReplayEndsOnTheSameBoard)
{
    Stage stage;
    Player ada(stage, "Ada \"A\"");
    Player bob(stage, "Bob");
    Player eve(stage, "Eve");
    ada->ask(Packet(Ask::Duel).i64(bob.ticket.id).i8(kBeginner), Tell::DuelSent);
    EXPECT_EQ(bob->take(Tell::DuelQuestion).i64(), ada.ticket.id);
    eve->ask(Packet(Ask::DuelReply).i64(ada.ticket.id).i8(1), Tell::DuelReplyRefused);
    bob->ask(Packet(Ask::DuelReply).i64(ada.ticket.id).i8(1), Tell::DuelReplied);
    EXPECT_EQ(ada->take(Tell::DuelAccepted).i32(), 98);

    const int32_t room = eve->ask(Packet(Ask::WatchList).i32(0), Tell::WatchList).skip(4 + 2).i32();
    EXPECT_EQ(eve->ask(Packet(Ask::Watch).i32(room), Tell::Watching).i64(), 4800);
    EXPECT_EQ(bob->take(Tell::WatcherCameOrWent).skip(1).text(), "Eve");
    Follower first(ada);
    Follower second(bob);
    playOut(stage, {&first, &second});
    // A move adds exactly one stone, so someone who watches from the first move on gets as many
    // Moved notices as there are stones beyond the opening ones.
    const int stones = kCells - std::popcount(first.position.empty());
    const auto watched = eve->drain();
    EXPECT_THAT(watched, Contains(Tell::Moved).Times(stones - kOpeningStones));
    EXPECT_THAT(watched, Contains(Tell::MatchOver));

    const int32_t game = Result(ada->take(Tell::MatchOver)).gameId;
    eve->ask(Packet(Ask::SaveReplay).i32(game).text("Not mine"), Tell::ReplaySaveRefused);
    ada->ask(Packet(Ask::SaveReplay).i32(game).text("Our duel"), Tell::ReplaySaved);
    EXPECT_EQ(ada->ask(Packet(Ask::SaveReplay).i32(game).text("Again"), Tell::ReplaySaveRefused).u8(), 15);
    const int64_t replay = ada->ask(Packet(Ask::MyReplays), Tell::MyReplays).skip(2).i64();

    int passes = 0;
    const Position end = playReplay(eve->ask(Packet(Ask::PlayReplay).i64(replay).i8(1), Tell::Replay), passes);
    EXPECT_EQ(end.stones(Dark), first.position.stones(Dark));
    // Watching left her 4800 coins, and playing another player's replay cost 200 more.
    EXPECT_EQ(eve.balances().coins, 4600) << "only its owner sees it free";
    eve->ask(Packet(Ask::RemoveReplay).i64(replay), Tell::ReplayRemovalRefused);
    ada->ask(Packet(Ask::RemoveReplay).i64(replay), Tell::ReplayRemoved);
    stage.restart();
    eve.reconnect();
    eve->ask(Packet(Ask::PlayReplay).i64(replay), Tell::ReplayRefused);
}

TEST(StandinMatch, ADuelThatIsNotPlayedCostsNothingAndFreesBothSides)
{
    Stage stage;
    Player ada(stage, "Ada");
    Player bob(stage, "Bob");
    // A duel is declined, then withdrawn, then given up by entering a room. That the next
    // challenge can be sent shows that the one before it left both sides free.
    const Balances before = ada.balances();
    const auto challenge = [&](Tell answer) {
        return ada->ask(Packet(Ask::Duel).i64(bob.ticket.id).i8(2), answer).u8();
    };

    challenge(Tell::DuelSent);
    bob->ask(Packet(Ask::DuelReply).i64(ada.ticket.id).i8(0), Tell::DuelReplied);
    ada->take(Tell::DuelDeclined);

    challenge(Tell::DuelSent);
    ada->send(Packet(Ask::DuelWithdraw));
    bob->take(Tell::DuelWithdrawn);
    bob->ask(Packet(Ask::DuelReply).i64(ada.ticket.id).i8(1), Tell::DuelReplyRefused);

    challenge(Tell::DuelSent);
    enter(bob, kSingle);
    ada->take(Tell::DuelDeclined);
    EXPECT_EQ(DuelRefusal{challenge(Tell::DuelRefused)}, DuelRefusal::Busy);
    EXPECT_EQ(ada.balances(), before);

    const int64_t resident = ada->ask(Packet(Ask::SearchPlayer).text("Marigold"), Tell::PlayerFound).skip(1).i64();
    ada->ask(Packet(Ask::Duel).i64(resident).i8(kBeginner), Tell::DuelSent);
    stage.pass(2);
    EXPECT_EQ(Follower(ada).kind, kBeginner);
}

TEST(StandinMatch, TheMostViewedReplayHasAPass)
{
    Stage stage;
    Player ada(stage, "Ada");
    const int64_t first = ada->ask(Packet(Ask::PopularReplays).i16(0), Tell::PopularReplays).skip(2 + 2).i64();
    int passes = 0;
    playReplay(ada->ask(Packet(Ask::PlayReplay).i64(first), Tell::Replay), passes);
    EXPECT_GT(passes, 0);
}

TEST(StandinSeason, ItsEndPromotesRewardsAndIsShownOnce)
{
    Stage stage;
    Player ada(stage, "Ada");
    ada->ask(Packet(Ask::ChangeRegion).i16(5), Tell::RegionChanged);
    int32_t score = 0;
    const auto myRank = [&] { return ada->ask(Packet(Ask::LeagueRanking).i8(1), Tell::LeagueRanking).skip(1).i32(); };
    for (int match = 0; match < 30 && myRank() != 0; ++match) {
        // Exactly the price of one match, whatever the matches before it paid. Ranks count from 0,
        // so the loop ends when Ada leads.
        ada.setBalances({.coins = 200, .hearts = 1});
        score += winAMatch(stage, ada).score;
        ada->drain();
    }
    // She is away when this season ends, so the result waits until she asks for it; the next
    // season ends while she is connected, and she is told unasked.
    stage->cutGameConnections();
    stage.leap(kWeek);

    EXPECT_TRUE(ada.reconnect().seasonEnded);
    Received result = ada->ask(Packet(Ask::SeasonResult), Tell::SeasonResult);
    EXPECT_EQ(result.skip(1).i32(), 0);
    EXPECT_EQ(result.i32(), score);
    EXPECT_EQ(result.skip(2).i16(), 12);
    EXPECT_EQ(result.i16(), 5);
    EXPECT_TRUE(result.skip(2 + 12 + 4).isSpent());
    EXPECT_THAT(ada.mailbox(), Contains(AllOf(Field(&Letter::text, 12), Field(&Letter::amount, 30))));
    const Profile next = ada.reconnect();
    EXPECT_EQ(std::tuple(next.seasonEnded, next.score), std::tuple(false, -1));

    stage.leap(kWeek);
    // The skip of 1 + 4 + 4 + 2 = 11 bytes lands on the field that held 12 the first time; 5 is
    // the region she changed to.
    EXPECT_EQ(ada->take(Tell::SeasonResult).skip(1 + 4 + 4 + 2).i16(), 5) << "told at once, and sent home";
    EXPECT_FALSE(ada.reconnect().seasonEnded);
}

} // namespace
} // namespace standin
