/*
 * Plays one journey again and again with the game connection cut at a different packet, and checks
 * that the match and the purchase still come about. The test first learns from an uncut journey
 * how many packets there are, then calls `cutAt` for a range of them. Both ways go through
 * `endure`, which launches the game anew, and `travel`, which repeats an errand until the model
 * shows it done.
 */
#include "Ordeal.h"
#include "protocol/model/GmClientModel.h"
#include "standin/Servers.h"

#include <iostream>

namespace {

struct Hesitation {
    const char* name;
    double seconds;
    /// The short run's first cut, so that no two try the same packets.
    int firstCut;
};

constexpr Hesitation kHesitations[] = {
    {"AtOnce", 0, 5}, {"AfterLosingATurn", 40, 24}, {"WhenTheMatchIsOver", Ordeal::kWholeMatch, 68}};
// From the first cuts 5, 24 and 68 this gives 5, 76, 147, then 24, 95, 166, then 68, 139, 210. No
// two of the first cuts differ by a multiple of 71, so the series never meet.
constexpr int kShortRunStride = 71;
constexpr int kMostTries = 3;
constexpr int32_t kCoinPackPrice = 10;

/// The game connection is cut in place of one packet, in either direction, of a journey from the first launch through
/// both tutorials, a match and a purchase.
class CutLine : public Ordeal, public testing::WithParamInterface<Hesitation> {
protected:
    void travel()
    {
        servers().letPlayersWin(true);
        ASSERT_TRUE(comeHome());
        ASSERT_TRUE(keepTrying(&CutLine::startMatch, [] { return me().GetGamesPlayed() == 1; })) << "no match";
        // Taken after the match and before the first try, so that a purchase whose answer was lost
        // is still recognised: from 50, the goal is 40.
        const int32_t diaAfter = me().m_nDia - kCoinPackPrice;
        ASSERT_TRUE(keepTrying(&CutLine::buyCoins, [&] { return me().m_nDia == diaAfter; })) << "no purchase";
    }

    int countPackets()
    {
        int packets = 0;
        endure(Language::English, 1, [&] {
            travel();
            // Read inside the journey, before `endure` tears the game down.
            for (const standin::Traffic& connection : servers().traffic())
                packets += static_cast<int>(connection.sent + connection.received);
        });
        return packets;
    }

    void cutAt(int packet)
    {
        SCOPED_TRACE("cut at packet " + std::to_string(packet));
        endure(Language::English, 1, [&] {
            servers().cutGameConnectionsAtFrame(packet);
            travel();
            EXPECT_EQ(m_reconnections, 1);
        });
    }

private:
    static const DBUserTable& me() { return GmClientModel::m_pInst->m_MyInfo; }

    bool comeHome()
    {
        if (!reachLobby())
            return false;
        expectServersBalances();
        return true;
    }

    /// A request that the cut has taken is simply made again.
    bool keepTrying(void (CutLine::*errand)(), const std::function<bool()>& isDone)
    {
        // The goal is tested before each try, so a request that got through before the cut is not
        // made twice.
        for (int tries = 0; tries < kMostTries && !isDone(); ++tries) {
            (this->*errand)();
            if (!comeHome())
                return false;
        }
        return isDone();
    }

    // Merely starts the match; `reachLobby`, which follows through `comeHome`, plays it to its
    // end.
    void startMatch()
    {
        if (tapIfUncovered("start"))
            tapIfUncovered("start_m");
    }

    void buyCoins()
    {
        tap("eJson_Main/coin/plus");
        if (tapIfUncovered("a"))
            tapIfUncovered("yes");
    }
};

} // namespace

TEST_P(CutLine, ThePlayerGetsBackByTapsWithTheServersBoardAndBalances)
{
    m_secondsToReconnect = GetParam().seconds;
    if (onlyNumber())
        return cutAt(*onlyNumber());

    const int packets = countPackets();
    // The count is of use only if the uncut journey went well, and a board must have been compared
    // to show that the check runs at all.
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(m_boardsCompared, 0);
    const int first = isLongRun() ? 1 : GetParam().firstCut;
    const int stride = isLongRun() ? 1 : kShortRunStride;
    int cuts = 0;
    for (int packet = first; packet <= packets; packet += stride, ++cuts)
        cutAt(packet);
    std::cout << cuts << " cuts in " << packets << " packets, " << m_boardsCompared << " boards compared\n";
}

INSTANTIATE_TEST_SUITE_P(Reconnecting, CutLine, testing::ValuesIn(kHesitations),
                         [](const auto& info) { return info.param.name; });
