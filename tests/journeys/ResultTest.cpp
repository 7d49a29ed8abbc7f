#include "Journey.h"
#include "Matches.h"
#include "Shortcuts.h"
#include "app/Captions.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "match/screen/GmHudlayer.h"
#include "standin/Servers.h"

namespace {

const std::string kResult = "eJson_GameSet/";
const std::string kSave = kResult + "save_panel/";
const std::string kChoice = "eJson_Chice/";
const std::string kGift = "eJson_GetGiftPop/";
const std::string kReplays = "eJson_ReplayList/";
const std::string kFirstReplay = kReplays + "game_list/#0";

// Long enough for the numbers to reach their final values.
constexpr double kCountUpSeconds = 3.2;
// An upper limit for waiting, not a span that is always stepped through.
constexpr double kWholeMatch = 900;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

/// Opens the result in the middle of a match, as if that had ended so.
void showResult(const GameResult& result)
{
    // The model is filled before the result opens, which takes just the winner as an argument. A
    // match must be on screen, so callers start one first.
    model().m_MyInfo.m_nLeagueScore = 5000;
    model().m_GameResult = result;
    MatchScreen()->ShowResultPop(result.m_cResultWinner);
}

} // namespace

TEST_P(Tour, AWinIsCountedUpAndRewardedWithAGift)
{
    enterLobby();
    // Set before the match starts, so that it is played to a win.
    servers().letPlayersWin(true);
    tap("eJson_Main/start");
    tap("start_m");
    ASSERT_TRUE(waitFor(ESceneType::Match));
    playToResult(game());
    const GameResult result = model().m_GameResult;
    const int32_t league = model().m_MyInfo.m_nLeagueScore;
    // The league score in the model already includes this match, so the count starts at the
    // difference: a total of 5,000 after a gain of 120 would start at 4,880.
    EXPECT_EQ(textAt(kResult + "f_rank_score"), Common::FormatComma(league - result.m_nResultScore));
    EXPECT_EQ(textAt(kResult + "f_coin_number"), "0");
    step(kCountUpSeconds);
    EXPECT_EQ(textAt(kResult + "f_rank_score"), Common::FormatComma(league));
    EXPECT_EQ(textAt(kResult + "f_coin_number"), std::to_string(result.m_nResultD));
    EXPECT_EQ(textAt(kResult + "f_win_nic"), kNickname);
    // The badge pads to two digits, so 7 stones read "07".
    EXPECT_EQ(textAt(kResult + "win_badge/__ResultScoreBM"),
              format("%02d", MatchBoard().CountStones(model().m_cMyColor)));
    snap("result-win");

    tap(kResult + "replay_save");
    snap("result-save");
    tap(kSave + "close");
    tap(kResult + "ok");
    snap("gift-choice");
    tap(kChoice + "c_box");
    EXPECT_FALSE(shows(kChoice + "c_box"));
    // The opening is looked at twice: after 1.3 seconds "ok" is still hidden, and after 2.8 in all
    // the gift has its text and can be closed.
    step(1.3);
    snap("gift-opening");
    EXPECT_FALSE(shows(kGift + "ok"));
    step(1.5);
    EXPECT_THAT(textAt(kGift + "f_item_name_number"), testing::HasSubstr(std::to_string(model().m_nGiftValue)));
    snap("gift-reward");
    tap(kGift + "ok");
    EXPECT_TRUE(waitFor(ESceneType::Lobby));
}

TEST_F(Journey, ALostMatchIsSavedReplayedToTheSameBoardAndDeleted)
{
    enterLobby();
    startMatch(game(), RoomClass::kHigh);
    playToEnd(game());
    ASSERT_EQ(model().m_GameResult.m_cResultWinner, model().m_cOtherColor);
    // Kept before the result appears, as the board that the replay must arrive at.
    const std::optional<std::string> finalBoard = Driver::board();
    ASSERT_TRUE(waitFor(kResult + "ok"));
    step(kCountUpSeconds);
    EXPECT_TRUE(shows(kResult + "select_lose"));

    const int32_t dia = model().m_MyInfo.m_nDia;
    tap(kResult + "replay_save");
    // This first "ok" leads on to the title; the one after the typing saves.
    tap(kSave + "ok");
    // Typed letter by letter, because the field takes 14 characters and has to drop the fifteenth,
    // the final "t".
    for (const char letter : std::string("A narrow defeat"))
        game().type({&letter, 1});
    EXPECT_EQ(textAt(kSave + "title_name"), "A narrow defea");
    tap(kSave + "ok");
    EXPECT_EQ(message(), textOf(Text::ReplaySaved));
    EXPECT_EQ(model().m_MyInfo.m_nDia, dia - 2);
    answer("ok");
    tap(kResult + "replay_save");
    EXPECT_FALSE(shows(kSave + "ok")) << "one save for each match";
    tap(kResult + "ok");
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
    step(8); // The offer of a rematch runs out.

    tap("replay");
    tap(kReplays + "user");
    EXPECT_THAT(textAt(kFirstReplay + "/day"), testing::EndsWith("A narrow defea"));
    tap(kFirstReplay);
    EXPECT_EQ(message(), textOf(Text::AskWatchMyReplay));
    answer("yes");
    ASSERT_TRUE(waitFor(ESceneType::Match));
    EXPECT_EQ(textAt("user_nick"), kNickname);
    tap("fast");
    // Watched while the replay runs, since the game goes back to the lobby by itself once it is
    // over.
    EXPECT_TRUE(waitUntil([&] { return Driver::board() == finalBoard; }, kWholeMatch));
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
    step(1); // The lobby's own requests are answered.

    tap("replay");
    tap(kReplays + "user");
    // A tap asks about watching, a hold of two seconds about deleting.
    hold(kFirstReplay, 2);
    snap("replays-delete");
    answer("yes");
    // The list held this one replay, so it must now be empty.
    EXPECT_EQ(rowCount(kReplays + "game_list"), 0);
}

// One match serves for all the results, so changes made to the players' counts carry over from one
// showResult to the next.
TEST_P(Tour, TheResultTellsDrawsPerfectGamesAndMissionsApart)
{
    enterLobby();
    startMatch(game());
    waitForMyTurn(game());
    const int8_t me = model().m_cMyColor;

    showResult({.m_cResultWinner = model().m_cOtherColor, .m_nResultScore = -300});
    EXPECT_EQ(textAt(kResult + "score"), "-300");
    step(1);
    snap("result-loss");

    showResult({.m_cResultWinner = kDraw});
    step(1);
    snap("result-draw");

    // An opponent without stones makes a win a perfect game. The three jewel counts are distinct,
    // so a number shown in the wrong place would be noticed.
    MatchBoard().GetEnemy()->m_nStoneCnt = 0;
    MatchBoard().GetMe()->m_nJewelCnt = {1, 2, 3};
    showResult({.m_cResultWinner = me, .m_nResultScore = 1200, .m_cResultMission = 0});
    EXPECT_EQ(textAt(kResult + "score"), "+1,200");
    EXPECT_EQ(textAt(kResult + "f_gat_box"), "1");
    EXPECT_EQ(textAt(kResult + "f_dia_number"), "2");
    EXPECT_EQ(textAt(kResult + "lose_badge/__ResultScoreBM"), "00");
    EXPECT_TRUE(shows(kResult + "perfectgame"));
    step(1);
    snap("result-perfect");

    // The jewels are still set from above; without a mission they are not paid out.
    showResult({.m_cResultWinner = me, .m_cResultMission = kNoMission});
    EXPECT_EQ(textAt(kResult + "f_gat_box"), "0");

    // The opponent still has no stones and the mission is met, yet a draw gives neither the
    // perfect game nor the jewels. My name takes the winner's place.
    showResult({.m_cResultWinner = kDraw, .m_cResultMission = 0});
    step(1);
    EXPECT_EQ(textAt(kResult + "f_win_nic"), kNickname);
    EXPECT_EQ(textAt(kResult + "f_gat_box"), "0");
    EXPECT_TRUE(shows(kResult + "lose_badge/draw"));
    for (const char* absent : {"win", "lose", "perfectgame"})
        EXPECT_FALSE(shows(kResult + absent)) << absent;
    tap(kResult + "ok");
    EXPECT_TRUE(waitFor(ESceneType::Lobby));
}

TEST_F(Journey, AWinnerThatNobodyIsShowsOnlyTheOutcome)
{
    enterLobby();
    startMatch(game());
    waitForMyTurn(game());
    // The winner 5 is neither of the two players nor a draw. The result falls back to "lose", and
    // the numbers given here must not appear, not even after the count-up.
    showResult({.m_cResultWinner = 5, .m_nResultD = 70, .m_nResultScore = -300});
    step(kCountUpSeconds);
    EXPECT_TRUE(shows(kResult + "lose"));
    for (const char* text : {"score", "f_coin_number"})
        EXPECT_THAT(textAt(kResult + text), testing::Not(testing::AnyOf("-300", "300", "70"))) << text;
}

TEST_P(Tour, ARefusedSaveSaysWhy)
{
    enterLobby();
    startMatch(game());
    showResult({.m_cResultWinner = kDraw});
    // An unknown code is passed over without a box.
    receive(Answer::ReqReplaySaveFail, packet(uint8_t{99}));
    step(1);
    EXPECT_FALSE(shows("eJson_SmallMsgBox"));

    // Pairs each refusal code with the number of the text it must bring up.
    const std::pair<uint8_t, int> textOfCode[] = {{1, 28}, {2, 2034}, {15, 2036}, {16, 2035}};
    for (const auto& [code, text] : textOfCode) {
        receive(Answer::ReqReplaySaveFail, packet(code));
        step(0.5);
        EXPECT_EQ(message(), textOf(static_cast<Text>(text)));
        if (code == ErrorCode::kRefused)
            snap("result-save-refused");
        answer("ok");
    }
    // Four refusals later the result still stands, so the player can go on from it.
    EXPECT_TRUE(shows(kResult + "ok") && !shows("eJson_SmallMsgBox"));
}

TEST_F(Journey, ARefusedGiftIsExplainedAndTheResultThenLeaves)
{
    enterLobby();
    startMatch(game());
    waitForMyTurn(game());
    showResult({.m_cResultWinner = model().m_cMyColor});
    step(1);
    tap(kResult + "ok");
    // The result was opened by the client alone in a running match, and the choice is answered
    // with an error.
    tap(kChoice + "a_box");
    EXPECT_EQ(message(), textOf(Text::ErrorGeneral));
    answer("ok");
    // The second "ok" goes straight to the lobby and does not offer the gifts again.
    tap(kResult + "ok");
    EXPECT_TRUE(waitFor(ESceneType::Lobby));
}

TEST_F(Journey, AGiftOfNoKnownKindOpensAsAMysteryAndOpensAgainFromTheStart)
{
    enterLobby();
    startMatch(game());
    waitForMyTurn(game());
    receive(Answer::ReqRandomGiftSucc, packet(uint8_t{2}, KeepKind::kCoin, int32_t{500}, int16_t{2}));
    step(1.6);
    // Arrives 1.6 seconds into the first opening. At the check a second later the first gift would
    // be 2.6 seconds along; the hidden "ok" shows that the opening began anew. The unknown first
    // byte falls back to the normal box.
    receive(Answer::ReqRandomGiftSucc, packet(uint8_t{200}, int16_t{-9}, int32_t{5}, int16_t{999}));
    step(1);
    EXPECT_TRUE(shows(kGift + "normal_box"));
    EXPECT_FALSE(shows(kGift + "unique_box") || shows(kGift + "ok"));
    step(1);
    EXPECT_EQ(textAt(kGift + "f_item_name_number"), textOf(Text::GiftUnnamed)) << "as laid out";

    // Marks the label, because an untouched text and one rewritten with the same words would look
    // alike. An unknown kind must leave it as it is.
    Handle(dynamic_cast<Label*>(Driver::find(kGift + "f_item_name_number"))).text("left alone");
    receive(Answer::ReqRandomGiftSucc, packet(uint8_t{0}, int16_t{-9}, int32_t{5}, int16_t{999}));
    step(2);
    EXPECT_EQ(textAt(kGift + "f_item_name_number"), "left alone");
}

TEST_F(Journey, TheWidestNicknameFitsTheOpeningAndTheResult)
{
    // Fourteen letters, the most a nickname may have, in the widest glyph.
    const std::string widest = "WWWWWWWWWWWWWW";
    enterLobby(widest);
    servers().letPlayersWin(true);
    startMatch(game());
    playToResult(game());
    EXPECT_EQ(textAt("f_win_nic"), widest);
}
