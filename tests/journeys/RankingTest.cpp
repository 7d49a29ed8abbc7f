#include "Journey.h"
#include "Shortcuts.h"
#include "app/Captions.h"
#include "lobby/Regions.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"
#include "protocol/model/GmGameInfo.h"
#include "protocol/model/TimerManager.h"
#include "standin/Servers.h"

namespace {

// Each path ends in a slash, so that a child's name or a further prefix can be appended as it is.
// The spelling has to match the node names exactly.
const std::string kPage = "eJson_Rank/";
const std::string kLeague = kPage + "all_select/";
const std::string kRegion = kPage + "area_select/";
const std::string kRegionChoice = "eJson_SpecialLeageCongPop/";
const std::string kLadder = "eJson_LadderRank/";
const std::string kRewards = "eJosn_RankAwardExplain/";
const std::string kSeason = "eJson_RankAward/";

constexpr double kWeek = 7 * 24 * 3600;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

// Rows count from zero: row(kLeague, 74) is "eJson_Rank/all_select/rankers/#74/", the row that
// shows rank 75.
std::string row(const std::string& owner, int index)
{
    return owner + "rankers/#" + std::to_string(index) + '/';
}

/// The first page of my league.
void receiveLeague(const std::vector<DBRankTable>& players)
{
    // A header of one byte and four bytes, both zero, precedes a 16-bit count, so a list must stay
    // below 32,768 players. The fields of a player follow in the order of reading, not in that of
    // the struct.
    OxMemStream page;
    page << int8_t{0} << int32_t{0} << static_cast<int16_t>(players.size());
    for (const DBRankTable& each : players)
        page << each.m_llUserId << each.m_nRank << each.m_strNick << each.m_nScore << each.m_sAppellation
             << each.m_strText2 << each.m_nLadderScore << each.m_sManager;
    receive(Answer::ReqMyLeagueRankByOffsetSucc, page);
}

// A glyph may take several bytes, so filling a string with one char would not do. The recursion
// ends at zero; a negative count would never reach it.
std::string repeated(const std::string& glyph, int count)
{
    return count == 0 ? "" : glyph + repeated(glyph, count - 1);
}

} // namespace

TEST_P(Tour, LeagueIsPagedToItsEnd)
{
    enterLobby();
    EXPECT_EQ(textAt(kLeague + "user_data/nic"), kNickname);
    EXPECT_TRUE(shows(row(kLeague, 0) + "first"));
    snap("ranking-league");

    // The size is checked before the scroll, so each scroll is judged by the next pass: 30 rows
    // grow to 60, then to 75, and the third scroll adds none.
    for (const size_t rows : {30, 60, 75, 75}) {
        EXPECT_EQ(rowCount(kLeague + "rankers"), rows);
        scrollToBottom(game(), kLeague + "rankers");
    }
    EXPECT_TRUE(model().m_bRankListEnd);
    EXPECT_EQ(textAt(row(kLeague, 74) + "rank"), "75");

    // One more scroll at the known end must leave the server's record of what it received
    // unchanged; an unchanged row count alone would not show that no request went out.
    const auto heard = servers().traffic().back().received;
    scrollToBottom(game(), kLeague + "rankers");
    EXPECT_EQ(servers().traffic().back().received, heard) << "a page beyond the end was asked for";
}

TEST_P(Tour, VisitsAnotherRegionAndMovesThere)
{
    enterLobby();
    // Noted before anything is tapped, to show at the end that the visit cost nothing and the move
    // exactly 10.
    const int32_t dia = model().m_MyInfo.m_nDia;
    tap(kPage + "league");
    snap("ranking-regions");
    tap(kRegionChoice + "list/#3");
    EXPECT_EQ(textAt(kPage + "leaguename"), RegionName(3));
    EXPECT_FALSE(shows(kPage + "all_select") || shows(kPage + "gift_rank"));
    snap("ranking-visit");
    // The leader seen on the visit is looked for later in my own league's list, which shows that
    // the move refilled it with the players of region 3.
    const std::string leader = textAt(row(kRegion, 0) + "nic");

    // While visiting, a tap on the visited list's own panel leads back to my region.
    tap(kPage + "area_select");
    EXPECT_EQ(textAt(kPage + "leaguename"), RegionName(0));

    tap(kPage + "league");
    tap(kRegionChoice + "list/#3");
    tap(kRegion + "move");
    EXPECT_EQ(message(), formatText(Text::AskMoveRegion, 10));
    answer("yes");
    EXPECT_EQ(textAt(row(kLeague, 0) + "nic"), leader);
    EXPECT_EQ(textAt(kPage + "leaguename"), RegionName(3));
    EXPECT_EQ(model().m_MyInfo.m_nDia, dia - 10);
}

TEST_P(Tour, LadderIsPagedAndStartsAfresh)
{
    enterLobby();
    tap(kPage + "ladder");
    snap("ranking-ladder");
    // Pages hold 30 rows, as the 60 after one scroll below show, so five scrolls reach all 151 and
    // the sixth meets the end.
    for (int page = 1; page <= 6; ++page)
        scrollToBottom(game(), kLadder + "rankers");
    EXPECT_EQ(rowCount(kLadder + "rankers"), 151u);
    EXPECT_EQ(textAt(row(kLadder, 150) + "rank"), "151");
    snap("ranking-ladder-end");

    tap(kLadder + "ok");
    tap(kPage + "ladder");
    scrollToBottom(game(), kLadder + "rankers");
    // Had the list kept its rows or its place when it closed, 151 rows would still be here instead
    // of the first two pages.
    EXPECT_EQ(rowCount(kLadder + "rankers"), 60u);
    tap(kLadder + "close");
    EXPECT_FALSE(shows(kLadder + "box"));
}

TEST_P(Tour, SeasonRewardsAreExplained)
{
    enterLobby();
    // The reset time is set against the server's clock before the tap, because the text is read as
    // soon as the box has opened.
    const auto openWithSecondsLeft = [this](int seconds) {
        GmGameInfo::m_pInst->m_llSeasonResetTime = TimerManager::m_pInst->GetCurretServerTime() + seconds;
        tap(kPage + "gift_rank");
        return textAt(kRewards + "f_reset_time");
    };
    // This makes 183,870 seconds: 2 days, 3 hours, 4 minutes and 30 seconds. The odd 30 seconds
    // are dropped from the text and keep the minute from changing while the box opens.
    EXPECT_EQ(openWithSecondsLeft(((2 * 24 + 3) * 60 + 4) * 60 + 30), formatText(Text::SeasonTimeLeft, 2, 3, 4));
    snap("season-rewards");
    scrollToBottom(game(), kRewards + "list");
    snap("season-rewards-end");
    tap(kRewards + "close");
    // A reset that is already past shows zeros, not negative numbers.
    EXPECT_EQ(openWithSecondsLeft(-100), formatText(Text::SeasonTimeLeft, 0, 0, 0));
}

TEST_P(Tour, SeasonsEndIsShownOnce)
{
    enterLobby();
    // A skipped week is enough to carry the clock past the season's end wherever in the season the
    // test began.
    game().skipTime(kWeek);
    ASSERT_TRUE(waitFor(kSeason + "yes"));
    EXPECT_EQ(textAt(kSeason + "group"), RegionName(0));
    snap("season-unplayed");
    tap(kSeason + "yes");
    step(2);
    EXPECT_FALSE(shows(kSeason + "yes"));

    // Closing the box must last beyond this run: after signing in again the two seconds in the
    // lobby give it time to return, and the model must not hold a reward either.
    game().restart();
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
    step(2);
    EXPECT_FALSE(shows(kSeason + "yes") || model().m_bSeasonReward);
}

TEST_P(Tour, SeasonResultRanksMeAmongMyFriends)
{
    enterLobby();
    // This id is never added as a friend, while 9001 to 9003 are; it stands for somebody who still
    // has a score in the server's list.
    constexpr int64_t kStranger = 9000;
    for (const int number : {1, 2, 3})
        GmGameFriends::m_pInst->AddFriend(
            {.m_llUserId = kStranger + number, .m_strNick = "Friend" + std::to_string(number), .m_nManager = number});
    const GmFriendSeasonScore scores[] = {{kStranger + 1, 21'000},
                                          {kStranger, 9000},
                                          {model().m_MyInfo.m_llUserId, 8200},
                                          {kStranger + 2, 640},
                                          {kStranger + 3, 0}};
    OxMemStream result;
    // The last number counts the id and score pairs that follow and must agree with the array
    // above.
    result << int8_t{1} << int32_t{11} << int32_t{8200} << int16_t{23} << int16_t{0} << int16_t{0} << int16_t{5};
    for (const auto& [id, score] : scores)
        result << id << score;
    receive(Answer::ReqLastResetTimeStampAndAwardWiramAck, result);

    ASSERT_TRUE(waitFor(kSeason + "yes"));
    step(1);
    snap("season-result");
    // The packet carries 11, counted from zero.
    EXPECT_EQ(textAt(kSeason + "all_uesr_rank/rank"), "12");
    EXPECT_TRUE(shows(kSeason + "frienf_back/third"));
    EXPECT_EQ(rowCount(kSeason + "rankers"), 3u) << "neither I nor a former friend get a row";
    EXPECT_EQ(textAt(row(kSeason, 1) + "rank"), "4");
    // A score of zero is shown as no score, and then without a place.
    EXPECT_EQ(textAt(row(kSeason, 2) + "score"), textOf(Text::NoScore));
    EXPECT_FALSE(shows(row(kSeason, 2) + "rank"));
}

// The ranking page uses the same pop-up to show a region; opened from my info, a choice asks about
// moving there at once. The locked world league answers with its own message and also closes the
// pop-up.
TEST_F(Journey, RegionChoiceOfMyInfoMovesInsteadOfShowing)
{
    enterLobby();
    flick(-1);
    tap("eJson_UserInfo/group/change");
    tap(kRegionChoice + "g13");
    EXPECT_EQ(message(), textOf(Text::WorldLeagueLocked));
    EXPECT_FALSE(shows(kRegionChoice + "box"));
    answer("ok");

    tap("eJson_UserInfo/group/change");
    tap(kRegionChoice + "list/#2");
    answer("yes");
    EXPECT_FALSE(shows(kRegionChoice + "box"));
    EXPECT_EQ(textAt("eJson_UserInfo/group/name"), RegionName(2));
}

TEST_F(Journey, MovingRegionIsOfferedOnlyWhenItCanBeDone)
{
    enterLobby();
    // The price is 10, so 10 diamonds are just enough and 9 are not. Being in the region already
    // and the world league, in either direction, are refused even with enough diamonds.
    const struct {
        int16_t from;
        int to;
        int32_t dia;
        std::string message;
    } cases[] = {
        {0, 1, 10, formatText(Text::AskMoveRegion, 10)},
        {0, 1, 9, textOf(Text::NeedDiamonds)},
        {1, 1, 10, textOf(Text::AlreadyInRegion)},
        {kWorldLeague, 1, 10, textOf(Text::WorldLeagueNoMove)},
        {0, kWorldLeague, 10, textOf(Text::WorldLeagueNoMove)},
    };
    for (const auto& [from, to, dia, message] : cases) {
        // The model is changed in place and the box built directly, so that no case depends on an
        // earlier move.
        model().m_MyInfo.m_sRegion = from;
        model().m_MyInfo.m_nDia = dia;
        EXPECT_EQ(RegionMoveBox(to, false).message, message) << from << " to " << to << " with " << dia;
    }
}

TEST_F(Journey, EmptyWorldLeagueLeavesTheRankingAndAnUnknownRegionHasNoName)
{
    enterLobby();
    // A region's page without players: the region, a zero and a row count of zero.
    const auto receiveEmptyRegion = [](int16_t region) {
        OxMemStream page;
        receive(Answer::ReqRegionRankByOffsetSucc, page << region << int32_t{0} << int16_t{0});
    };
    receiveEmptyRegion(kWorldLeague);
    EXPECT_EQ(message(), textOf(Text::WorldLeagueEmpty));
    // The 30 rows of my own league are still there, so the empty answer did not replace them.
    EXPECT_EQ(rowCount(kLeague + "rankers"), 30u);

    receiveEmptyRegion(-7);
    EXPECT_EQ(textAt(kPage + "leaguename"), kBlank);
}

TEST_F(Journey, RankingRowsShowWhateverTheServerSends)
{
    enterLobby();
    // Odd values by row: 0 has format signs in its name and no rank, 1 a line break and broken
    // UTF-8, 2 wide glyphs and large scores, 3 the extremes of 32 bits. Manager numbers and titles
    // outside the known range must not stop a row from appearing.
    receiveLeague({
        {.m_sManager = 77, .m_strNick = "%s%n%d", .m_nRank = kNoRank, .m_sAppellation = 30'000},
        {.m_sManager = -3, .m_strNick = "two\nlines\xFF\xE3\x81", .m_nRank = 99, .m_sAppellation = -1},
        {.m_strNick = repeated("뷁", 14), .m_nScore = 999'999, .m_nRank = 999, .m_nLadderScore = INT32_MAX},
        {.m_strNick = repeated("W", 14), .m_nRank = INT32_MAX, .m_nLadderScore = INT32_MIN},
    });
    step();
    snap("ranking-odd-rows");
    // Stops here if a row is missing, because the checks below look into all four.
    ASSERT_EQ(rowCount(kLeague + "rankers"), 4u);

    EXPECT_EQ(textAt(row(kLeague, 0) + "nic"), "%s%n%d");
    EXPECT_EQ(textAt(row(kLeague, 0) + "rank"), "--");
    EXPECT_EQ(textAt(row(kLeague, 0) + "name"), kBlank);
    EXPECT_TRUE(shows(row(kLeague, 0) + "1m"));
    EXPECT_FALSE(shows(row(kLeague, 0) + "first"));
    EXPECT_THAT(textAt(row(kLeague, 1) + "nic"), testing::StartsWith("two lines"));
    // Longer ranks are drawn smaller: 99 is shown as 100, three digits at 0.4, and 999 as 1000,
    // four digits at 0.3.
    EXPECT_EQ(Driver::find(row(kLeague, 1) + "rank")->scale().x, 0.4f);
    EXPECT_EQ(Driver::find(row(kLeague, 2) + "rank")->scale().x, 0.3f);
    EXPECT_TRUE(shows(row(kLeague, 2) + "5_league"));
    // INT32_MAX plus one does not fit 32 bits, so the addition has to be done in a wider type.
    EXPECT_EQ(textAt(row(kLeague, 3) + "rank"), "2147483648");
}

TEST_F(Journey, LongRankingDrawsNoMoreThanAShortOne)
{
    enterLobby();
    // All players are alike, so the quads can differ only by how many rows are drawn; equal
    // numbers for 3000 and 30 mean that rows out of view cost nothing.
    const auto quadsOf = [this](size_t rows) {
        receiveLeague(std::vector<DBRankTable>(rows, {.m_strNick = "Player", .m_nRank = 4}));
        return game().stats().quads;
    };
    EXPECT_EQ(quadsOf(3000), quadsOf(30));
}

TEST_F(Journey, PromotionAtTheSeasonsEndFetchesTheNewLeague)
{
    enterLobby();
    // A fetch is due whenever the two leagues differ, in either direction; promotion is reported
    // just for the way into the world league.
    const struct {
        int16_t lastLeague;
        int16_t region;
        bool promoted;
        bool fetches;
    } cases[] = {{5, 5, false, false},
                 {5, kWorldLeague, true, true},
                 {kWorldLeague, kWorldLeague, false, false},
                 {kWorldLeague, 5, false, true}};
    for (const auto& [lastLeague, region, promoted, fetches] : cases) {
        SCOPED_TRACE(std::to_string(lastLeague) + " to " + std::to_string(region));
        // Empties the list first, so that rows found afterwards must come from a new request.
        receiveLeague({});
        OxMemStream result;
        // The new region goes before the last league on the wire, the reverse of the order in the
        // table.
        result << int8_t{1} << int32_t{0} << int32_t{900} << int16_t{3} << region << lastLeague;
        receive(Answer::ReqLastResetTimeStampAndAwardWiramAck, result);
        EXPECT_EQ(model().m_bEnterWorldLeague, promoted);
        EXPECT_EQ(model().m_MyInfo.m_nLeagueScore, kNoScore);
        step(1);
        EXPECT_EQ(rowCount(kLeague + "rankers") != 0, fetches);
    }
}
