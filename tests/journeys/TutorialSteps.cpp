/*
 * Carries a test from the first launch through the tutorial: one step enters it by sending the
 * nickname and manager directly, one taps the manager's lines away, and one plays the three right
 * moves.
 */
#include "Journey.h"
#include "app/services/LocalConfigData.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"

void Journey::enterTutorial(int16_t manager)
{
    LocalConfigData::m_pInst->m_bTermsAccepted = true;
    ASSERT_TRUE(waitUntil([this] { return !isAwaitingAnswer(); }));
    SendWhenConnected(&GmClientSelect::ReqFirstSelectCharAndNick, std::string(kNickname), manager);
    ASSERT_TRUE(waitFor("ch/bubbletext"));
    step(0.5);
}

void Journey::hearTheManagerOut()
{
    constexpr int kMostLines = 8;
    // The screen is checked anew each round, since the last tap may end the match.
    for (int heard = 0; MatchScreen() && MatchScreen()->IsTutorialManagerSpeaking(); ++heard) {
        ASSERT_LT(heard, kMostLines) << "the manager never stops talking";
        tap("ch/bubbletext");
    }
}

void Journey::playTutorial()
{
    ASSERT_TRUE(waitFor("ch/bubbletext"));
    for (const CellPos move : {CellPos{4, 3}, {5, 5}, {3, 4}}) {
        hearTheManagerOut();
        tapCell(move.row, move.col);
        step(1.5);
    }
    hearTheManagerOut();
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
}
