#include "Journey.h"
#include "Matches.h"

namespace {

const std::string kMatch = "eJson_Ingame/";

} // namespace

TEST_P(Tour, AMatchAgainstAPlayer)
{
    enterLobby();
    startMatch(game(), RoomClass::kBeginner);
    ASSERT_TRUE(waitForMyTurn(game()));
    step(0.5);
    snap("match-my-turn");
    for (int move = 0; move < 12; ++move)
        ASSERT_TRUE(playMove(game()));
    step(1.4);
    snap("match-their-turn");
    playToResult(game());
}
