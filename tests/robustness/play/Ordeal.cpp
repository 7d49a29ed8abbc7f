/*
 * Plays the game by what the screen shows rather than by a fixed list of taps. `endure` wraps one
 * journey in a fresh launch and a teardown. `reachLobby` is the main loop: until the lobby is
 * clear and responds, it has `headForLobby` take one action that suits the frontmost layout, be it
 * reconnecting, signing up or making a move. Along the way the client's board is held against the
 * server's, and the balances can be checked once the lobby is reached.
 */
#include "Ordeal.h"

#include "Matches.h"
#include "app/Captions.h"
#include "app/TextEntry.h"
#include "engine/ui/Widgets.h"
#include "framework/text/Common.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmGameInfo.h"
#include "standin/Servers.h"

#include <cstdlib>
#include <iostream>

namespace {

/// Seconds between two of the player's steps.
constexpr double kPace = 0.4;
/// Several times as many as both tutorials and a whole match take.
constexpr int kMostSteps = 2000;
constexpr double kLongestTurn = 23;
constexpr size_t kLogTail = 3000;

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

int failureCount()
{
    // An expectation that holds records no part, so a rise in this count points to a failure
    // within the journey.
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

} // namespace

bool Ordeal::isLongRun()
{
    return std::getenv("TAMBERLY_LONG_RUN") != nullptr;
}

std::optional<int> Ordeal::onlyNumber()
{
    const char* number = std::getenv("TAMBERLY_ONLY");
    return number ? std::optional(std::atoi(number)) : std::nullopt;
}

void Ordeal::endure(Language language, uint32_t seed, const std::function<void()>& journey)
{
    const int failuresBefore = failureCount();
    const LogCapture log;
    // These two belong to one journey, while `m_boardsCompared` is left to add up over the whole
    // test.
    m_reconnections = 0;
    m_wasInBackground = false;
    eraseData();
    launch(language, true, seed);
    if (game().error().empty())
        journey();
    Journey::TearDown();
    // Read after the teardown, so that its messages are included. Just the end of the log is
    // printed, and nothing if the journey added no failure.
    if (const std::string text = log.text(); failureCount() > failuresBefore)
        std::cerr << text.substr(text.size() - std::min(text.size(), kLogTail));
}

void Ordeal::lookAway(double seconds)
{
    // Time passes in slices with a poll of the servers after each, so that they act along the way
    // and not once at the end: 40 seconds go as 23 and 17. Zero or less does nothing.
    for (; seconds > 0; seconds -= kLongestTurn) {
        game().skipTime(std::min(seconds, kLongestTurn));
        servers().poll();
    }
}

void Ordeal::tapAt(const Node* node)
{
    if (node)
        game().tap(node->worldCenter());
}

bool Ordeal::tapIfUncovered(std::string_view name)
{
    // Looks afresh and taps before the next frame runs, after which the node might be gone.
    const Node* node = Glance().uncovered(name);
    if (!node)
        return false;
    tapAt(node);
    step(kPace);
    return true;
}

// The way back

bool Ordeal::reachLobby()
{
    // The limit turns a screen that never gives way into a failure instead of an endless loop.
    for (int steps = 0; steps < kMostSteps; ++steps) {
        // Returns false without recording a failure, so the caller has to check the result.
        if (game().hasEnded())
            return false;
        // The look comes first, since `lobbyResponds` presses keys and taps, which would disturb
        // any other screen.
        if (isLobbyClear() && lobbyResponds())
            return true;
        headForLobby();
    }
    ADD_FAILURE() << "there is no way back from " << describeScreen();
    if (const char* folder = std::getenv("TAMBERLY_SHOTS"))
        game().shot(std::string(folder) + "/blocked.png");
    return false;
}

bool Ordeal::isLobbyClear() const
{
    // While an answer is awaited the lobby does not count as clear, even if its layout is in
    // front.
    return Lobby() && Glance().front() == "eJson_Main" && ConnectedGameSession() &&
           !ConnectedGameSession()->IsExistPacketWait();
}

/// The question about quitting goes through the queue of pop-ups, so it comes only when that is moving and empty.
bool Ordeal::lobbyResponds()
{
    game().key(Key::Back);
    step(kPace);
    const Handle question(dynamic_cast<Label*>(Driver::find("eJson_SmallMsgBox/f_content")));
    if (question.text() != textOf(Text::AskQuit) || !tapIfUncovered("no") || !isLobbyClear())
        return false;
    // The second proof opens a pop-up and closes it again. The order of the conditions is the
    // order of the taps, and the lobby must end up as clear as it began.
    return tapIfUncovered("start") && Glance().front() == "eJson_StartClassPop" && tapIfUncovered("close") &&
           isLobbyClear();
}

// Takes at most one kind of action for one look, then lets time pass. With the lobby's layout in
// front it taps nothing and waits; a layout that is not named here is dismissed.
void Ordeal::headForLobby()
{
    // A copy, since the view refers to a node's name and the actions below run frames.
    const std::string front(Glance().front());
    if (front == "eJson_NetworkOut")
        reconnect();
    else if (front == "eJson_Terms")
        acceptTerms();
    else if (front == "eJson_NickName")
        chooseNickname();
    else if (front == "eJson_Tutorial")
        obeyTour();
    else if (front == "eJson_Ingame" || (front.empty() && MatchScreen()))
        playOn();
    else if (front != "eJson_Main")
        dismissFront();
    step(kPace);
}

void Ordeal::reconnect()
{
    // Of 40 seconds, 23 pass in this step and 17 in `lookAway`. Of 0 seconds, `lookAway` gets -23
    // and returns at once.
    step(std::min(m_secondsToReconnect, kLongestTurn));
    lookAway(m_secondsToReconnect - kLongestTurn);
    m_reconnections += tapIfUncovered("eJson_NetworkOut"); // The lobby's notice may have opened over it.
}

void Ordeal::acceptTerms()
{
    const auto* check = dynamic_cast<const CheckBox*>(Driver::find("terms_check"));
    // Needs two rounds: the first ticks the box, and the next finds it ticked and confirms.
    tapIfUncovered(check && check->isSelected() ? "ok" : "terms_check");
}

void Ordeal::chooseNickname()
{
    tapIfUncovered("manager_selection02");
    tapIfUncovered("nickname_textfield");
    // Empties the field first, because this runs again for as long as the layout stays in front
    // and would otherwise add to the name.
    for (int glyph = 0; glyph < kMostNameGlyphs; ++glyph)
        game().key(Key::Backspace);
    game().type(m_nickname);
    tapIfUncovered("ok");
}

/// Unlike `obeyGuide`, it does not count on the upgrade's answer.
void Ordeal::obeyTour()
{
    constexpr int kUpgradeStep = 5;
    // At this step the button is found by its path and tapped whether or not something covers it.
    if (guideStep() == kUpgradeStep)
        tapAt(Driver::find("eJson_Badgebuy/lvup"));
    else
        obeyGuide();
}

void Ordeal::dismissFront()
{
    // The order matters: refusing and closing come before agreeing, so a pop-up that offers both
    // `no` and `yes` is declined.
    for (const char* button : {"no", "close", "close_button", "ok", "yes", "a_box"})
        if (tapIfUncovered(button))
            return;
}

void Ordeal::playOn()
{
    if (!MatchScreen() || tapIfUncovered("exit"))
        return;
    if (model().m_bTutorial)
        return playTutorialMove();
    const std::vector<CellPos> cells = hints();
    // On the opponent's turn, or without a hint, the round passes and `headForLobby` lets time go
    // by.
    if (cells.empty() || !model().IsPlayersTurn())
        return;
    // Comes before the tap, since the player's own move would change the board.
    expectServersBoard();
    tapCell(cells.front().row, cells.front().col);
}

/// The answers of the three lessons, from the last to the first: none is a legal move in an earlier lesson.
void Ordeal::playTutorialMove()
{
    if (MatchScreen()->IsTutorialManagerSpeaking())
        return tapAt(Driver::find("ch/bubbletext"));
    for (const CellPos answer : {CellPos{3, 4}, {5, 5}, {4, 3}})
        tapCell(answer.row, answer.col);
}

// What the server says

/// Only once the client has read all that there is, since the server goes on while the player looks away.
void Ordeal::expectServersBoard()
{
    GmClientSelect* session = ConnectedGameSession();
    if (!session || session->GetProgress().hasNews || MatchScreen()->IsGameEnded())
        return;
    const auto traffic = servers().traffic();
    // The local port tells this connection from those that were cut before it.
    const auto mine = std::ranges::find(traffic, session->GetProgress().localPort, &standin::Traffic::clientPort);
    // If the server has sent more than the client has read, the boards may rightly differ, so the
    // comparison is skipped and not counted.
    if (mine == traffic.end() || mine->sent != session->GetProgress().packetsRead)
        return;
    ++m_boardsCompared;
    EXPECT_EQ(Driver::board(), servers().board(model().m_MyInfo.m_strNick));
    const auto hasCaughtUp = [] {
        return !MatchScreen() || MatchScreen()->IsGameEnded() || shownBoard() == Driver::board();
    };
    // The stones shown may trail the client's board, so they get up to 46 seconds. A match that
    // ends or closes meanwhile counts as caught up.
    EXPECT_TRUE(waitUntil(hasCaughtUp, 2 * kLongestTurn)) << "the stones show " << shownBoard();
}

void Ordeal::expectServersBalances()
{
    const std::optional<standin::Balances> held = servers().balances(model().m_MyInfo.m_strNick);
    ASSERT_TRUE(held);
    // Coins and dia are read from the screen, hearts and experience from the client's own data.
    EXPECT_EQ(textAt("eJson_Main/coin/point"), Common::FormatComma(held->coins));
    EXPECT_EQ(textAt("eJson_Main/gold/point"), std::to_string(held->dia));
    // The client grows hearts from the moment that it reads a notice, which in the background is late.
    EXPECT_LE(GmGameInfo::m_pInst->m_nHeart, held->hearts);
    // Hearts must be equal only if the journey stayed in the foreground; the upper bound above
    // holds for both cases.
    EXPECT_TRUE(m_wasInBackground || GmGameInfo::m_pInst->m_nHeart == held->hearts);
    EXPECT_EQ(model().m_MyInfo.m_nExp, held->experience);
}

std::string Ordeal::describeScreen()
{
    const Glance glance;
    return "scene " + std::to_string(static_cast<int>(GmSceneManager::m_pInst->GetScene())) + " with " +
           testing::PrintToString(glance.layouts()) + ", in front: " + std::string(glance.front());
}
