/*
 * Hands the client server answers that its own taps would not provoke and checks what the player
 * sees and what the model holds. A test enters the lobby first, then passes hand-built packets to
 * receive and steps the game so that they take effect. Two tests are tables whose rows share one
 * running game, so a row must clear up what it opened.
 */
#include "Journey.h"
#include "Shortcuts.h"
#include "app/Captions.h"
#include "framework/ui/UIJsonManager.h"
#include "protocol/model/GmClientModel.h"

// What no tap brings about against the stand-in servers.

namespace {

const std::string kBox = "eJson_SmallMsgBox";

} // namespace

TEST_F(Journey, ThePackageHoldsEveryLayout)
{
    enterLobby();
    int loaded = 0;
    // The bound is the last layout counted, so a layout placed after it in the enum goes unchecked
    // until the bound moves.
    for (int number = 0; number <= static_cast<int>(EJSON_UI::Coupon); ++number)
        loaded += UIJsonManager::m_pInst->GetLayoutByType(static_cast<EJSON_UI>(number)) != nullptr;
    EXPECT_EQ(loaded, 41);
}

TEST_F(Journey, RefusedFriendshipsDuelsAndReplaysSayWhy)
{
    enterLobby();
    // The same code can differ by answer: 10 has a text for a request but none for a reply. An
    // empty text means that no box may open.
    const std::tuple<Answer, uint8_t, std::optional<Text>> refusals[] = {
        {Answer::ReqFriendFail, 9, Text::ErrorAlreadyFriends},
        {Answer::ReqFriendFail, 10, Text::FriendAlreadyAsked},
        {Answer::ReqFriendFail, 18, Text::FriendListFull},
        {Answer::ReqFriendAnswerFail, 18, Text::FriendListFull},
        {Answer::ReqFriendAnswerFail, 10, std::nullopt},
        {Answer::ReqDuelFail, 1, Text::DuelPlayerBusy},
        {Answer::ReqDuelFail, 2, Text::DuelPlayerCannotPay},
        {Answer::ReqDuelFail, 3, Text::ErrorNoDiamonds},
        {Answer::ReqDuelFail, 4, Text::DuelUnavailable},
        {Answer::ReqDuelFail, 5, std::nullopt},
        {Answer::ReqDuelReplyFail, 0, Text::DuelPlayerGone},
        {Answer::ReqDuelReplyFail, 2, std::nullopt},
        {Answer::ReqReplayListFail, 0, Text::ReplayLoadFailed},
        {Answer::ReqReplayListMyFail, 0, Text::ReplayLoadFailed},
        {Answer::ReqReplayListByTimeFail, 0, Text::ReplayLoadFailed},
        {Answer::ReqRemoveReplayFail, 0, Text::ReplayDeleteFailed},
    };
    for (const auto& [refusal, code, text] : refusals) {
        SCOPED_TRACE(std::to_string(static_cast<int>(refusal)) + " with code " + std::to_string(code));
        receive(refusal, packet(code));
        step(0.5);
        ASSERT_EQ(shows(kBox), text.has_value());
        if (text) {
            EXPECT_EQ(message(), textOf(*text));
            // A box left open would still be showing when a silent row is checked.
            answer("ok");
        }
    }
}

TEST_F(Journey, ARegionThatTheServerAssignsFetchesMyLeague)
{
    enterLobby();
    const struct {
        Answer answer;
        OxMemStream payload;
        int16_t region;
        bool fetches;
    } cases[] = {
        {Answer::ReqChangeRegionSucc, packet(int16_t{11}), 11, true},
        {Answer::ReqChangeRegionSucc, packet(int16_t{12}), 11, false},
        {Answer::ReqRegionChangeByDiamondSucc, packet(int16_t{-1}, int32_t{0}), 11, false},
        {Answer::ReqRegionRankByOffsetFail, packet(int16_t{3}), 3, true},
        {Answer::ReqLastResetTimeStampAndAwardWiramAck, packet(int8_t{2}, int16_t{4}), 4, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.answer));
        receive(each.answer, each.payload);
        EXPECT_EQ(GmClientModel::m_pInst->m_MyInfo.m_sRegion, each.region);
        // Checked before the step, during which the request is answered and stops being awaited.
        EXPECT_EQ(ConnectedGameSession()->IsAwaiting(Request::MyLeagueRankByOffset), each.fetches);
        step(1);
    }
}

TEST_F(Journey, SignInRefusalsThatNobodyAwaitsChangeNothing)
{
    enterLobby();
    receive(Answer::ReqUserInfoFail, packet());
    receive(Answer::ReqLoginFail, packet(int8_t{-1}));
    step(1);
    EXPECT_TRUE(ConnectedGameSession());
    EXPECT_TRUE(GmNetworkManager::m_pInst->GetGameSelect().IsConnected());
    EXPECT_FALSE(GmClientModel::m_pInst->m_bNetworkOut);
    EXPECT_FALSE(shows("eJson_NetworkOut"));
    EXPECT_EQ(game().scene(), ESceneType::Lobby);
}
