/*
 * Walks one new player through everything in a single run: terms, manager, nickname, tutorial,
 * guided tour, then two matches in different rooms, each ending back in the lobby.
 */
#include "Journey.h"
#include "Matches.h"
#include "framework/text/Common.h"
#include "standin/Servers.h"

using WholeLoop = Journey;

TEST_F(WholeLoop, FromTheFirstLaunchToAMatchAndBackTwice)
{
    tap("terms_check");
    tap("eJson_Terms/ok");
    tap("manager_selection02");
    tap("nickname_textfield");
    game().type(kNickname);
    tap("nickname_popup/ok");
    playTutorial();
    followGuide();
    waitFor("eJson_WebPopup/close");
    closeWhateverOpens();

    // Set before the first match, so that both can be played to a result.
    servers().letPlayersWin(true);
    for (const char* room : {"start_c", "start_m"}) {
        SCOPED_TRACE(room);
        flick(1);
        tap("eJson_Main/start");
        tap(room);
        ASSERT_TRUE(waitFor(ESceneType::Match));
        playToResult(game());
        leaveResult();
        step(3);
        EXPECT_FALSE(shows("eJson_WebPopup")) << "the notice shows once in a run";
        closeWhateverOpens();

        EXPECT_TRUE(shows("eJson_Rank") && !shows("eJson_SearchUser") && !shows("eJson_Tutorial"));
        // The lobby must show the server's balance, formatted with commas, after each match.
        EXPECT_EQ(textAt("eJson_Main/coin/point"), Common::FormatComma(servers().balances(kNickname)->coins));
    }
    EXPECT_EQ(GmClientModel::m_pInst->m_MyInfo.GetGamesPlayed(), 2);
}
