/*
 * Checks how the client's model reads the server's records and what it works out from them. The
 * record tests feed bytes written as hex text and compare every field with the position reached in
 * the stream. The model tests fill the tables and the player's data by hand and then ask for
 * rooms, mail, badges, achievements or replay moves. The heart tests send a game notice and move a
 * virtual clock, so hours pass in a single update.
 */
#include "ClientRig.h"
#include "app/services/GmStringManager.h"
#include "app/tables/CommonDataList.h"
#include "support/ScriptedPeer.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

/// Checks that the record takes up exactly these bytes.
template <class Record>
Record parse(std::string_view text)
{
    const Bytes bytes = hex(text);
    OxMemStream payload(bytes);
    auto record = payload.Read<Record>();
    EXPECT_EQ(payload.GetPosition(), bytes.size());
    return record;
}

class ClientModel : public ClientRig {
protected:
    // Takes a pointer to the member function that reads, so one helper serves the list reader and
    // the single one, whose results differ in type.
    auto feed(auto read, std::string_view text)
    {
        const Bytes bytes = hex(text);
        OxMemStream payload(bytes);
        return (m_model.*read)(payload);
    }

    CommonDataList m_tables;
};

class Hearts : public ClientRig {
protected:
    void receiveGameInfo(int64_t serverTime, int32_t period, int64_t base, int32_t hearts)
    {
        OxMemStream written;
        // The type of each value fixes its width on the wire: a plain 0 or 600 takes four bytes,
        // int16_t two and int64_t eight. Changing a literal's type would shift all that follows.
        written << serverTime << 0 << int16_t{5} << period << int64_t{0} << int64_t{0} << 600 << base << hearts;
        OxMemStream payload(written.GetBytes());
        m_info.Serialize(payload);
    }

    int heartsAfter(double seconds)
    {
        // However long the step, there is just one update, as after a frame that took that long or
        // a game left in the background.
        m_time.advance(seconds);
        m_timers.Update();
        return m_info.m_nHeart;
    }
};

} // namespace

TEST(Records, TheProfileHasItsWireOrder)
{
    // The values mostly count upwards, so two fields read in the wrong order show at once. Numbers
    // start with their low byte, and a text has its length in two bytes ahead of it: "0100 'n" is
    // "n".
    const Bytes bytes = hex("0100000000000000 0100 'n 0100 'x 04000000 0500000000000000 0600000000000000 "
                            "0700000000000000 08000000 09000000 0A000000 0B00000000000000 0C000000 0D000000 FFFFFFFF "
                            "0F00 1000 1100 1200 1300 1400 1500 FE 1700000000000000 1800000000000000 1900 1A00");
    OxMemStream payload(bytes);
    DBUserTable me;
    // The 24 is handed back to the caller; it is the 18 in hex that comes right after the time of
    // the last reset.
    EXPECT_EQ(me.Read(payload), 24);
    EXPECT_EQ(payload.GetPosition(), bytes.size());
    EXPECT_EQ(std::tie(me.m_llUserId, me.m_strNick, me.m_nDia, me.m_llCoin, me.m_llCurBadgeId, me.m_llCurManagerId),
              std::tuple(1, "n", 4, 5, 6, 7));
    EXPECT_EQ(std::tie(me.m_nWin, me.m_nLose, me.m_nDraw, me.m_llFlags, me.m_nExp, me.m_nLeagueScore),
              std::tuple(8, 9, 10, 11, 12, -1));
    EXPECT_EQ(std::tie(me.m_sRegion, me.m_sAppellation, me.m_llLastResetTime, me.m_sSeasonPlayCnt),
              std::tuple(15, 16, 23, 26));
    EXPECT_THAT(me.m_sInItemCnt, ElementsAre(17, 18, 19));
    EXPECT_THAT(me.m_sTicketCnt, ElementsAre(20, 21));
}

TEST(Records, ListEntriesHaveTheirWireOrder)
{
    EXPECT_THAT(parse<DBKeepTable>("0100000000000000 0200000000000000 0300 0400 0500 0600 0700 0100 't"),
                FieldsAre(1, 2, 3, 4, 5, 6, 7, "t"));
    // The first field comes last on the wire: the 0300 at the end is the 3 at the front.
    EXPECT_THAT(parse<DBRankTable>("0900000000000000 FFFFFFFF 0100 'n 05000000 0600 0100 't 07000000 0300"),
                FieldsAre(3, 9, "n", 5, -1, 6, "t", 7));
    // The last number takes eight bytes, but only its low four count: 3 remains and the 9 above it
    // is dropped.
    EXPECT_THAT(parse<ReplayData>("0100000000000000 02000000 0100 'p 0100 'd 0300000009000000"),
                FieldsAre(1, "d", "p", 2, 3));
    EXPECT_THAT(parse<GmWatchingRoom>("01000000 02 1E 04 0100 'a 0100 'b"), FieldsAre(1, 2, 30, 4, "a", "b"));
    EXPECT_THAT(parse<GmFriendSeasonScore>("0100000000000000 02000000"), FieldsAre(1, 2));
    // The last two fields are not on the wire and keep their -1.
    EXPECT_THAT(parse<Friend>("0900000000000000 01 0200000000000000 0100 'n 03000000 0400 05000000"),
                FieldsAre(9, "n", 1, 2, 3, 4, 5, -1, -1));
}

TEST(Records, APlayerStaysAlignedAndInRange)
{
    const LogCapture log;
    const std::string start = "0900000000000000 0100 'n 00000000 01000000 02000000 03000000 0400 0500 ";
    const auto fields = [](const BoardUser& user) {
        return std::tuple(user.m_cColor, user.m_sStoneKind, user.m_sManager, user.m_cAbilityCnt, user.m_sSkin);
    };

    // The count says ten abilities and only eight are kept, but all ten bytes have to be read.
    // Otherwise the ladder score would begin at 09 0A instead of 88 13, which is 5000.
    const auto user = parse<BoardUser>(start + "01 0800 0400 0A 0102030405060708090A 88130000 0B00");
    EXPECT_EQ(fields(user), std::tuple(1, 8, 4, 8, 11));
    EXPECT_EQ(std::tie(user.m_nWin, user.m_nLose, user.m_nDraw, user.m_sRegion, user.m_nLadderScore),
              std::tuple(1, 2, 3, 4, 5000));
    EXPECT_THAT(user.m_cAbility, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(log.text(), "");

    // A colour, stone or manager out of range becomes 0 and an unknown skin -1. The count FF
    // stands for no abilities, so none of the bytes behind it are taken for one.
    EXPECT_EQ(fields(parse<BoardUser>(start + "02 0900 FFFF FF 00000000 6400")), std::tuple(0, 0, 0, 0, -1));
    EXPECT_THAT(log.text(), testing::HasSubstr("skin 100"));
}

TEST_F(ClientModel, ABadgeHasOneOrderInTheListAndAnotherAlone)
{
    const std::string rest = "0000000000000000 0300 0700 0100 0200 0300 0400 0500";
    // The count FFFF is followed by one entry only, and one entry is what the list gets.
    feed(&GmClientModel::ItemBadgeSerialize, "FFFF 0A00000000000000 " + rest);
    EXPECT_EQ(feed(&GmClientModel::ItemBadgerAddArray, "01 0B00000000000000 " + rest), 11);
    EXPECT_EQ(feed(&GmClientModel::ItemBadgerAddArray, "00"), kNoId);

    const auto options = ElementsAre(1, 2, 3, 4, 5);
    // Both entries were read from the same bytes, 3 and then 7: the list puts them in the fields
    // as 7, 3 and the single badge as 3, 7.
    EXPECT_THAT(m_model.m_vecItemBadge, ElementsAre(FieldsAre(10, 0, 7, 3, options), FieldsAre(11, 0, 3, 7, options)));
    EXPECT_EQ(m_model.GetBadgeItem(3), 11);

    feed(&GmClientModel::ItemBadgeSerialize, "0000");
    EXPECT_EQ(m_model.GetBadgeItem(3), kNoId);
    EXPECT_EQ(m_model.FindItemBadgeByType(7), nullptr);
}

TEST_F(ClientModel, TheMailboxSortsHeartsFromGiftsAndKeepsTheLastingOnes)
{
    m_model.m_listKeep = {{.m_llKeepId = 1, .m_sKind = 2}, {.m_llKeepId = 2, .m_sKind = 8}, {.m_llKeepId = 3}};
    std::list<DBKeepTable*> hearts, gifts;
    m_model.GetKeepListOnlyHeart(hearts);
    m_model.GetKeepListByNoHeart(gifts);
    const auto id = [](int64_t value) { return testing::Field(&DBKeepTable::m_llKeepId, value); };
    EXPECT_THAT(hearts, ElementsAre(Pointee(id(1))));
    EXPECT_THAT(gifts, ElementsAre(Pointee(id(2)), Pointee(id(3))));

    m_model.RemoveAllUseEnableKeep();
    // Of the three, only the entry of kind 8 stays; the heart and the gift with the default kind
    // are gone.
    EXPECT_THAT(m_model.m_listKeep, ElementsAre(id(2)));
}

TEST_F(ClientModel, ARoomNeedsAHeartAndThenATicketOrCoins)
{
    for (const int roomClass : {0, 1, 2})
        m_tables.m_mapBalance[roomClass].coin = 100;
    m_model.m_MyInfo.m_sTicketCnt = {0, 1};
    m_model.m_MyInfo.m_llCoin = 100;
    // Without a heart, neither the ticket for room 2 nor enough coins help.
    EXPECT_EQ(m_model.IsEnableGame(2), GameEntry::NoHearts);

    m_info.m_nHeart = 1;
    EXPECT_EQ(m_model.IsEnableGame(1), GameEntry::Allowed);
    // The adjustment is added to the coins: 100 - 1 = 99 is less than the 100 that room 1 asks
    // for. Room 2 still opens with its ticket, and room 0 opens although the coins would not cover
    // its price either.
    m_model.m_nCoinAdjust = -1;
    EXPECT_EQ(m_model.IsEnableGame(1), GameEntry::NoCoins);
    EXPECT_EQ(m_model.IsEnableGame(2), GameEntry::Allowed);
    EXPECT_EQ(m_model.IsEnableGame(0), GameEntry::Allowed);
    EXPECT_EQ(m_model.IsEnableGame(3), GameEntry::NoHearts) << "no such room";
}

TEST_F(ClientModel, CountsTodaysAchievementsWhoseRewardWaits)
{
    for (const int counter : {0, 0, 1, 18, 0})
        m_tables.m_vecDayArchivement.push_back({.maxcnt = 3, ._type = counter});
    m_model.m_DayStatus.m_sCounter = {9, 2};
    // Only 0 is left waiting. 1 has its reward, 2 stands at 2 of 3, and 3 has a type that leads to
    // no finished count. 5 and -1 lie outside the table, and entry 4 would be complete but is not
    // among today's.
    m_model.m_vecDayArchiveIds = {0, 1, 2, 3, 5, -1};
    m_model.AddArchiveDayData({1});
    m_model.RefreshDayArchiveNoneReceiveCnt();

    EXPECT_EQ(m_model.m_nDayArchiveNoneReceiveCnt, 1);
    // The counter stands at 9, but the progress shown stops at the maximum of 3.
    EXPECT_EQ(m_tables.m_vecDayArchivement[0].currentCount, 3);
    EXPECT_TRUE(m_tables.m_vecDayArchivement[1].rewardTaken);
}

TEST_F(ClientModel, ShowsTheErrorsThatItHasWordsFor)
{
    GmStringManager texts;
    GmStringManager::m_pInst = &texts;
    texts.add(40, "no coins");
    texts.add(2049, "busy");
    m_model.ShowErr(7);
    m_model.ShowErr(17);
    m_model.ShowErr(17, "mine");
    m_model.ShowErr(2, "mine");
    m_model.ShowErr(4, "mine");
    // Five calls bring three messages, so two of them stay silent. "no coins" comes last, from a
    // call that passed "mine": for that code the table's words go before the caller's.
    EXPECT_THAT(m_screens.take(), ElementsAre("error: busy", "error: mine", "error: no coins"));
}

TEST_F(ClientModel, StepsThroughAReplayAndKeepsFiveNotices)
{
    m_model.m_ReplayTarget.m_strMoves = "d3c4e";
    std::vector<int> read;
    for (int8_t digit = 0, letter = 0; m_model.GetReplayPos(digit, letter);)
        read.insert(read.end(), {digit, letter});
    // The digit comes out ahead of the letter, so "d3" is read as 3, 4. The single "e" at the end
    // is no move and stops the replay.
    EXPECT_THAT(read, ElementsAre(3, 4, 4, 3));

    for (const char* notice : {"1", "2", "3", "4", "5", "6"})
        m_model.AddNoticeString(notice);
    EXPECT_THAT(m_model.m_listNotice, ElementsAre("6", "5", "4", "3", "2"));
}

TEST_F(ClientModel, TheFirstLanguageIsKeptAndTheWordListIsSplitAtCommas)
{
    // The fixture's model was made first, in English, and the second one takes that over in spite
    // of its argument.
    EXPECT_EQ(GmClientModel(m_screens, Language::Korean).GetLanguage(), Language::English);

    const TemporaryPackage package;
    package.write("table/base_filter.txt", "abc,,de");
    m_model.LoadFilter();
    EXPECT_TRUE(m_model.IsSlang("a-bc") && m_model.IsSlang("ode"));
    // The gap between the two commas must not become a word: every text contains the empty one, so
    // even "abd" would match.
    EXPECT_FALSE(m_model.IsSlang("abd"));
}

TEST_F(ClientModel, FriendsAreFoundByTheWholeNicknameAndKeepTheirOrder)
{
    for (const int id : {1, 2, 3})
        m_friends.AddFriend({id, "name" + std::to_string(id)});
    EXPECT_EQ(m_friends.GetFriendByNick("name"), nullptr);
    EXPECT_EQ(m_friends.GetFriendByNick("name3"), m_friends.GetFriendById(3));
    m_friends.RemoveFriend(2);
    m_friends.RemoveFriend(9);
    EXPECT_THAT(m_friends.GetFriendIds(), ElementsAre(1, 3));
}

// The base is 1000 and the notice comes at 1610, so two periods of 300 s are over and the third
// ends at 1900, 290 s later. The step of 650 s leads to 2550 and passes two more ends, 2200 and
// 2500, in one update. Each heart asks for its own refresh.
TEST_F(Hearts, EveryPeriodCountsOnceWhetherOrNotAFrameSawItEnd)
{
    receiveGameInfo(1610, 300, 1000, 0);
    EXPECT_EQ(heartsAfter(289), 0) << "the two periods before the notice are in the server's count";
    EXPECT_EQ(heartsAfter(1), 1);
    EXPECT_EQ(heartsAfter(0.5), 1);
    EXPECT_EQ(heartsAfter(650), 3);
    EXPECT_THAT(m_screens.take(), ElementsAre("hearts", "hearts", "hearts"));
    EXPECT_EQ(heartsAfter(-600), 3);
    EXPECT_EQ(heartsAfter(600), 3) << "a clock that was set back earns nothing twice";

    // A day holds 288 periods, but the hearts stop at 5 and the base goes back to 0. Losing one
    // starts a full period from that moment, not from the old rhythm.
    EXPECT_EQ(heartsAfter(86400), 5);
    EXPECT_EQ(m_info.m_llHeartRegenBase, 0);
    m_info.SetHearts(4, m_timers.GetCurretServerTime());
    EXPECT_EQ(heartsAfter(299), 4);
    EXPECT_EQ(heartsAfter(1), 5);
}

TEST_F(Hearts, AbsurdSettingsNeitherCreditNorStall)
{
    receiveGameInfo(1000, 300, 0, 2);
    EXPECT_EQ(heartsAfter(1000), 2) << "no base, no timer";
    receiveGameInfo(1000, 0, 1000, 2);
    EXPECT_EQ(heartsAfter(1000), 2);
    // The distance between these two times does not fit 64 bits, and with a period of 1 s a wrong
    // one would credit hearts or keep the update looping.
    receiveGameInfo(INT64_MIN, 1, INT64_MAX, 2);
    EXPECT_EQ(heartsAfter(1000), 2);
    EXPECT_THAT(m_screens.take(), IsEmpty());

    receiveGameInfo(1, 1, 1, INT32_MAX);
    receiveGameInfo(INT64_MAX, 1, 0, INT32_MAX);
    // One heart more would overflow the counter, so it has to stay at its largest value.
    EXPECT_EQ(heartsAfter(1), INT32_MAX);
}
