// The show moments of a match, each against its timetable.

#include "Journey.h"
#include "Matches.h"
#include "app/TextEntry.h"
#include "app/tables/Assisters.h"
#include "app/tables/CommonDataList.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ParticleSystem.h"
#include "match/effects/EndCount.h"
#include "match/effects/StoneCounter.h"
#include "match/screen/GmHudlayer.h"

#include <set>

namespace {

// Matches any played file whose name contains the given text, so a part of the name is enough.
int TimesPlayed(std::string_view sound)
{
    const auto isIt = [sound](const std::string& file) { return file.find(sound) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Audio::shared().takePlayed(), isIt));
}

// Joins the tens and ones labels, so a count of four reads "04".
std::string MyCounter()
{
    const Handle nick = find(MatchScreen(), "user_nick");
    return find<BitmapLabel>(nick, "__tennumber").text() + find<BitmapLabel>(nick, "__onenumber").text();
}

/// A still match to stage things in: the tutorial's first position, where no clock runs and nobody else moves.
class Stage : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        enterTutorial();
        hearTheManagerOut();
        step(3);
    }
};

} // namespace

TEST_P(Tour, AMatchOpensWithBothPlayersCards)
{
    enterLobby();
    startMatch(game(), RoomClass::kBeginner);
    ASSERT_TRUE(waitFor("vs_background_dummy"));
    double now = 0;
    // Each card is looked for 0.1 seconds before and after its time. For the first, 0.4 seconds
    // pass and it must be absent, then 0.2 more and it must be there; now becomes 0.6, so the next
    // step is 1 - 0.1 - 0.6 = 0.3.
    for (const auto& [path, seconds] : {std::pair{"vs_down", 0.5}, {"vs_up", 1}, {"vs_image", 1.5}, {"vs_first", 2}}) {
        step(seconds - 0.1 - now);
        EXPECT_FALSE(shows(path)) << path;
        step(0.2);
        EXPECT_TRUE(shows(path)) << path;
        now = seconds + 0.1;
    }
    step(2.8);
    Board& board = MatchBoard();
    EXPECT_EQ(textAt("vs_down/vs_id"), kNickname);
    EXPECT_EQ(textAt("vs_up/vs_id"), board.GetEnemy()->m_strNick);
    EXPECT_EQ(shows("vs_up/superior"), board.GetEnemy()->m_nLadderScore > board.GetMe()->m_nLadderScore);
    // Exactly one card wears the mark. On equal scores the line above rules out the enemy's, so it
    // falls to the player's own.
    EXPECT_NE(shows("vs_up/superior"), shows("vs_down/superior"));
    // Dark moves first, so the sign has to lie on the lower side exactly when the player is dark.
    EXPECT_EQ(Driver::find("vs_first")->position().y < 0, board.GetMe()->m_cColor == CellValue::kDark);
    EXPECT_EQ(textAt("f_bonusmission"), "Bonus Mission") << "the same in every language";
    snap("versus");

    step(0.6);
    EXPECT_FALSE(shows("vs_background_dummy"));
    // Distance of the stone from the centre of its cell in world coordinates. The stones are still
    // away from the board just after the cards leave, and in place a second later.
    const auto fromItsCell = [&] { return (board.GetStone(4, 4)->GetWorldCenter() - Vec2{315, 685}).length(); };
    EXPECT_GT(fromItsCell(), 90);
    step(1);
    EXPECT_LT(fromItsCell(), 0.01f);
}

/// A name that does not fit its place is recorded as a problem.
TEST_P(Tour, TheWidestNamesAndFullestBadgesFit)
{
    enterLobby();
    startMatch(game(), RoomClass::kBeginner);
    // Picks a wide glyph of the script in use, so that a name of kMostNameGlyphs takes up as much
    // room as it can.
    const char* letter = GetParam() == Language::Korean ? "뷁" : GetParam() == Language::Japanese ? "龍" : "W";
    for (BoardUser& user : MatchBoard().m_Users) {
        user.m_strNick.clear();
        for (int glyph = 0; glyph < kMostNameGlyphs; ++glyph)
            user.m_strNick += letter;
        user.m_cAbilityCnt = 5;
        user.m_cAbility = {1, 2, 3, 4, 5};
    }
    // The opening of this match is already queued. It is dropped before the sequence is started
    // again, or the steps queued with the old names would run alongside the new ones.
    MatchBoard().ClearBoardReserve();
    MatchScreen().with(&GmHudlayer::OnGameStart, false).with(&GmHudlayer::PlayStartVSSequence);
    step(3);
    snap("versus-long-names");
    step(4);
    snap("match-long-names");
    MatchScreen()->ShowResultPop(kDraw);
    step(1);
}

TEST_P(Tour, ManagersCommentAndPlayersPullFaces)
{
    enterLobby();
    startMatch(game(), RoomClass::kSinglePlay);
    ASSERT_TRUE(waitFor("ch_e/bubbletext"));
    step(1);
    EXPECT_EQ(textAt("ch_e/ch_name"), textAt("partner_nick"));
    const Rect bubble = Driver::find("ch_e/bubbletext")->parent()->worldBox();
    EXPECT_LT(bubble.x + bubble.width, Driver::find("clock_back")->worldBox().x) << "the clock stays in sight";
    snap("manager-greeting");
    step(1.3);
    EXPECT_FALSE(shows("ch_e"));

    tap("emoticon");
    step(0.3);
    snap("emoticon-box");
    tap("e_back/3");
    EXPECT_TRUE(shows("e_show/1e/3") && !shows("e_back"));
    snap("emoticon");
    step(1.5);
    EXPECT_FALSE(shows("e_show/1e/3"));

    MatchScreen()->PlayManager(EWhenBoard::MyCorner);
    step(1.5);
    EXPECT_TRUE(shows("ch_m/char_0"));
    snap("manager-cut-in");
    step(2.5);
    EXPECT_FALSE(shows("m_point"));

    // The steps since the face was picked add up to 5.5 seconds, so the box must stay shut; one
    // second later it may open again.
    tap("emoticon");
    EXPECT_FALSE(shows("e_back")) << "seven seconds have not passed";
    step(1);
    tap("emoticon");
    EXPECT_TRUE(shows("e_back"));
}

TEST_F(Journey, AManagerTellsTwoJokesInALongMatch)
{
    constexpr int kSmallTalk = 33;
    enterLobby();
    startMatch(game());
    std::set<std::string> jokes;
    // The table can give a different line on each call, so many draws are needed to gather the
    // jokes that may turn up during the match.
    for (int draw = 0; draw < 50; ++draw) {
        std::string joke;
        Assisters::m_pInst->GetSayTableWhoWhen(MatchBoard().GetEnemy()->m_sManager, kSmallTalk, joke);
        jokes.insert(joke);
    }
    const Handle bubble = find<Label>(MatchScreen(), "ch_e/bubbletext");
    int told = 0;
    while (playMove(game())) {
        // Blanked before each wait, so that a joke left over from an earlier move is not counted a
        // second time.
        bubble.text(" ");
        step(3);
        told += static_cast<int>(jokes.count(bubble.text()));
    }
    EXPECT_EQ(told, 2);
}

/// A line that does not fit its bubble is recorded as a problem.
TEST_P(Tour, EveryLineOfEveryManagerFitsItsBubble)
{
    constexpr int kDrawsPerLine = 12;
    const std::pair<const char*, std::vector<int>> bubbles[] = {
        {"ch_m", {0}},
        {"ch_e", {8, 9, 12, 32, 33, 34, 35, 36, 37, 38}},
        {"ch", {1, 2, 4, 6, 7, 10, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}}};
    enterTutorial();
    for (const auto& [stage, lines] : bubbles) {
        const Handle bubble = find<Label>(find(MatchScreen(), stage), "bubbletext");
        for (const int line : lines) {
            // The remainder walks through the managers in turn, giving each of them twelve draws
            // of every line, since one draw shows only one of the possible wordings.
            for (int draw = 0; draw < kManagerCount * kDrawsPerLine; ++draw) {
                std::string text;
                ASSERT_TRUE(Assisters::m_pInst->GetSayTableWhoWhen(draw % kManagerCount, line, text)) << line;
                // No frame runs inside this loop, so the text is laid out by block() before the
                // next one replaces it.
                bubble.text(text)->block();
            }
        }
    }
}

TEST_F(Stage, ACommentThatInterruptsAnotherStillStandsInItsPlace)
{
    MatchBoard().m_cMatchKind = RoomClass::kBeginner;
    MatchScreen()->PlayManager(EWhenBoard::Win);
    step(1);
    // Both positions are taken one second after their comment began, so they can be compared. The
    // second comment starts at 1.9 seconds, while the first is still on its way.
    const Vec2 place = Driver::find("ch")->position();
    step(0.9);
    MatchScreen()->PlayManager(EWhenBoard::Lose);
    step(1);
    ASSERT_TRUE(shows("ch"));
    EXPECT_EQ(Driver::find("ch")->position(), place);
}

TEST_F(Stage, AnEmoticonThatDoesNotExistShowsNothing)
{
    // The values -1 and 5 lie just outside the faces there are, and the other two are the ends of
    // the int8_t range.
    for (const int8_t emoticon : {int8_t{-128}, int8_t{-1}, int8_t{5}, int8_t{127}}) {
        MatchScreen()->SetEmoticon(false, emoticon);
        EXPECT_TRUE(std::ranges::none_of(Driver::find("e_show/1e")->children(), &Node::isVisible));
    }
}

TEST_F(Stage, CountersRollTheShorterWayRound)
{
    // Each digit rolls by itself. From 2 to 9 it is seven steps up but three down, hence 02, 01,
    // 00, 09. From 10 to 8 the tens drop at once while the ones go back through 9. From 0 to 5
    // both ways are equally long, and up wins.
    const std::tuple<int, int, std::vector<std::string>> cases[] = {
        {19, 20, {"19", "20"}},
        {0, 5, {"00", "01", "02", "03", "04", "05"}},
        {2, 9, {"02", "01", "00", "09"}},
        {10, 8, {"10", "00", "09", "08"}},
        {7, 7, {"07"}},
    };
    for (const auto& [from, to, expected] : cases) {
        MatchBoard().Reserve<BoardStoneCntUIReserve>(0, 2.2f, from, to, true);
        std::vector<std::string> seen;
        while (!MatchBoard().m_Reserves.empty()) {
            step();
            // Only changes are kept, so the list holds the values shown and not one entry per
            // frame.
            if (seen.empty() || seen.back() != MyCounter())
                seen.push_back(MyCounter());
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Stage, ACounterEndsOnTheNewestCountWhicheverRollEndsLast)
{
    MatchBoard().Reserve<BoardStoneCntUIReserve>(5.5f, 7.7f, 4, 9, true); // Held back by a corner's flight.
    MatchBoard().Reserve<BoardStoneCntUIReserve>(0, 2.2f, 9, 14, true);
    // Reserved last, so its 13 must stand, although the first roll runs from 5.5 to 7.7 seconds
    // and ends on 9. The looks below go from 1.5 to 8 seconds and so cover that end too.
    MatchBoard().Reserve<BoardStoneCntUIReserve>(0.3f, 2.5f, 14, 13, true);
    step(1.5);
    for (int look = 0; look < 14; ++look, step(0.5))
        EXPECT_EQ(MyCounter(), "13");
}

TEST_F(Stage, AJewelFliesToTheCounterAndLeavesNothingBehind)
{
    // Counts the direct children of both parents, so that anything the flight adds and fails to
    // remove shows up.
    const auto props = [] {
        return MatchScreen()->m_pIngameRoot->children().size() + MatchScreen()->children().size();
    };
    const size_t before = props();
    MatchBoard().GetStone(4, 3)->m_cJewel = 2;
    tapCell(4, 3);
    step(0.9);
    EXPECT_EQ(textAt("item_count"), "0");
    step(0.3);
    EXPECT_EQ(textAt("item_count"), "1");
    const Handle coins = findByTag<ParticleSystem>(MatchScreen(), 4);
    ASSERT_TRUE(coins);
    EXPECT_TRUE(Driver::find("get_box")->worldBox().contains(coins.position()));
    EXPECT_EQ(props(), before + 4);
    // Called while the flight's four nodes are still there: clearing the queue has to remove them
    // as well.
    MatchBoard().ClearBoardReserve();
    EXPECT_EQ(props(), before);
}

TEST_F(Stage, TheEndCountLinesTheStonesUpFromOppositeCorners)
{
    MatchBoard().GetMe()->m_nStoneCnt = 3;
    MatchBoard().GetEnemy()->m_nStoneCnt = 10;
    MatchBoard().Reserve<BoardEndDirectReserve>(0, 5);
    // Takes away the sounds heard so far, so that the count below covers the end count alone.
    Audio::shared().takePlayed();
    step(2);
    std::string seen;
    for (const Stone* stone : MatchBoard().GetPlayingStones()) {
        const OxUIPictureBox& box = *stone->m_pPictureBox;
        // A stone that is hidden or still fading counts as an empty cell, so only finished ones
        // are read.
        seen += !box.isVisible() || box.opacity() != kOpaque ? '.' : box.GetActiveFrame() == 0 ? 'x' : 'o';
    }
    // The enemy's ten fill the board from its first cell and the player's three from its last, 10
    // + 51 + 3 = 64. Both sides are laid at the same time, so the sound plays ten times and not
    // thirteen.
    EXPECT_EQ(seen, std::string(10, 'o') + std::string(51, '.') + "xxx");
    EXPECT_EQ(TimesPlayed("count_stone"), 10);

    EXPECT_TRUE(findByTag(MatchScreen(), 5).isVisible());
    step(5.5);
    EXPECT_FALSE(findByTag(MatchScreen(), 5));
}

TEST_F(Stage, AStoneLitAgainGlowsWithoutSpinningAndAWarningTintsBackToItsOwnColour)
{
    Stone& stone = *MatchBoard().GetStone(4, 4);
    const Handle wreath = findIfPresent(stone.m_pPictureBox, "eff_linefull");
    ASSERT_TRUE(wreath);
    stone.PlayLineFullEffect();
    step(2.5);
    EXPECT_FLOAT_EQ(wreath->rotation(), 720);
    stone.PlayLineFullEffect();
    step(0.5);
    // Half a second into the second glow the wreath still has the two full turns of the first, so
    // it was neither reset nor turned further.
    EXPECT_FLOAT_EQ(wreath->rotation(), 720);
    EXPECT_TRUE(wreath.isVisible());

    // A colour of the stone's own, so that a tint fading back to some fixed colour would be
    // noticed.
    constexpr Color kDusk = {180, 190, 255};
    stone.m_pPictureBox.color(kDusk);
    stone.PlayTintEffectForFlipBegin();
    step(0.1);
    EXPECT_NE(stone.m_pPictureBox->color(), kDusk);
    step(1);
    EXPECT_EQ(stone.m_pPictureBox->color(), kDusk);
}

TEST_F(Stage, AnOpeningCardNamesAKnownRegionAndLeavesAnUnknownOneAsItIs)
{
    Board& board = MatchBoard();
    ASSERT_TRUE(board.GetMe() && board.GetEnemy());
    board.GetMe()->m_sRegion = 1;
    board.GetEnemy()->m_sRegion = 999;
    // Filled in beforehand, because an unknown region must leave the label untouched and this text
    // proves it.
    findIfPresent<Label>(MatchScreen(), "vs_up/vs_city").text("as laid out");
    board.ClearBoardReserve();
    MatchScreen()->PlayStartVSSequence();
    step(2);
    std::string region;
    ASSERT_TRUE(CommonDataList::m_pInst->GetRegionString(1, region));
    EXPECT_EQ(textAt("vs_down/vs_city"), "[" + region + "]");
    EXPECT_EQ(textAt("vs_up/vs_city"), "as laid out");
}
