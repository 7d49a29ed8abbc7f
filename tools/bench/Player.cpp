/*
 * Plays the game by running frames until a condition holds and then tapping nodes found by their
 * paths. Waiting too long puts the reason into m_lost; from then on the waiting loops end at once
 * and taps by path do nothing, so longer routines can run through without checking each step. The
 * steps build on each other: sign up, wait for the lobby, start a match, play it and leave its
 * result.
 */
#include "bench/Player.h"

#include "app/services/LocalConfigData.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"
#include "standin/Servers.h"

namespace {

constexpr const char* kNickname = "Bench";
/// Topped up before each match, so that it can always pay and never rises a level.
constexpr standin::Balances kBalances = {.coins = 50'000, .dia = 100, .hearts = 5};

// Seconds of game time.
constexpr double kPatience = 120;
constexpr double kSettleSeconds = 0.7;
constexpr double kCountUpSeconds = 5;
constexpr double kLongFrameSeconds = 0.2;

constexpr int kMostPopUps = 10;
constexpr int kMostMatchesForACorner = 5;
constexpr std::string_view kClosers[] = {"eJson_WebPopup/close", "eJson_SmallMsgBox/ok", "eJson_SmallMsgBox/no"};

bool shows(std::string_view path)
{
    return Driver::find(path) != nullptr;
}

bool isAnswered()
{
    // A session that is not there yet counts as unanswered, so waiting on this covers the
    // connecting too.
    return ConnectedGameSession() && !ConnectedGameSession()->IsExistPacketWait();
}

bool isMatchOver()
{
    // Without a match screen the match counts as over, which keeps waitForTurn from waiting for a
    // turn that cannot come.
    return !MatchScreen() || MatchScreen()->IsGameEnded();
}

bool isCorner(CellPos cell)
{
    return MatchBoard().GetStone(cell.row, cell.col)->IsEdgeByEdge();
}

Vec2 centerOf(CellPos cell)
{
    return Driver::cellCenter(cell.row, cell.col).value_or(Vec2{});
}

} // namespace

Player::Player(const std::string& dataFolder, const std::string& host)
    : m_game({.dataFolder = dataFolder, .loginHost = host, .standin = true}), m_lost(m_game.error())
{
    // The servers are touched only when the driver has started without an error.
    if (m_lost.empty())
        m_game.servers()->letPlayersWin(true);
}

Display* Player::openDisplay()
{
    return m_display = m_game.display();
}

void Player::runFrame()
{
    m_game.prepareFrame(m_frameSeconds);
    Director::shared().runFrame(static_cast<float>(m_frameSeconds));
    m_game.stats();
    if (m_display)
        m_display->uploadWaitingPixels();
}

void Player::wait(double seconds)
{
    // Runs whole frames, so the time is rounded up: 0.7 s takes four frames of 0.2 s.
    for (; seconds > 0 && m_lost.empty(); seconds -= m_frameSeconds)
        runFrame();
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& condition)
{
    // Time here is game time: in frames of 0.2 s, patience runs out after about 600 of them. The
    // condition is checked before each frame, so one that already holds costs none.
    for (double waited = 0; m_lost.empty() && !condition(); waited += m_frameSeconds) {
        runFrame();
        if (waited > kPatience)
            m_lost = "waited in vain for " + std::string(what);
    }
}

void Player::tap(Vec2 point)
{
    Director::shared().touchDown(point);
    // Exactly one frame runs between down and up, so the game gets to update while the finger is
    // down.
    wait(m_frameSeconds);
    Director::shared().touchUp(point);
    wait(kSettleSeconds);
}

void Player::tap(std::string_view path)
{
    waitUntil(path, [path] { return shows(path); });
    // When the wait was in vain there is no node to ask for its centre.
    if (m_lost.empty())
        tap(Driver::find(path)->worldCenter());
}

void Player::signUp()
{
    if (!m_lost.empty())
        return;
    LocalConfigData::m_pInst->m_bTermsAccepted = true;
    waitUntil("the sign-in", isAnswered);
    SendWhenConnected(&GmClientSelect::ReqFirstSelectCharAndNick, kNickname, int16_t{0});
    waitUntil("the account", isAnswered);
    SendWhenConnected(&GmClientSelect::ReqTutorialComplete, uint8_t{0});
    wait(kSettleSeconds);
    // Dropped before the restart, so that later frames upload nothing to that display until
    // openDisplay is called again.
    m_display = nullptr;
    m_game.restart();
}

int Player::waitForLoading()
{
    int frames = 0;
    waitUntil("the loading", [&frames] {
        ++frames;
        return GmNetworkManager::m_pInst && GmNetworkManager::m_pInst->GetLoginSelect().IsConnected();
    });
    return frames;
}

void Player::waitForLobby()
{
    waitUntil("the lobby", [this] { return m_game.scene() == ESceneType::Lobby; });
    for (int closed = 0; closed < kMostPopUps; ++closed) {
        // A pop-up may open only after another has closed, so each round settles before it looks.
        // The lobby counts as clear once no closer shows; the limit on rounds keeps a pop-up that
        // will not close from holding this up forever.
        wait(kSettleSeconds);
        const auto* closer = std::ranges::find_if(kClosers, shows);
        if (closer == std::end(kClosers))
            return;
        tap(*closer);
    }
}

void Player::startMatch()
{
    if (m_lost.empty())
        m_game.servers()->setBalances(kNickname, kBalances);
    wait(kSettleSeconds);
    tap("eJson_Main/start");
    tap("start_c");
    waitUntil("a match", [this] { return m_game.scene() == ESceneType::Match; });
}

std::vector<CellPos> Player::waitForTurn()
{
    // The turn alone is not enough: callers take the front cell, so there must be hints as well,
    // unless the match is over.
    waitUntil("its turn",
              [] { return isMatchOver() || (GmClientModel::m_pInst->IsPlayersTurn() && !Driver::hints().empty()); });
    if (!m_lost.empty() || isMatchOver())
        return {};
    std::vector<CellPos> cells = Driver::hints();
    // Stable, so that corners and other cells each keep the order in which the hints gave them.
    std::stable_partition(cells.begin(), cells.end(), isCorner);
    return cells;
}

Vec2 Player::playUntilCorner()
{
    for (int match = 0; match < kMostMatchesForACorner; ++match) {
        startMatch();
        // The front cell is tapped in the loop's last part, after the corner check. A corner is
        // therefore returned untouched, for the caller to take. An empty list means that the match
        // has ended or the player is lost.
        for (std::vector<CellPos> cells; !(cells = waitForTurn()).empty(); tap(centerOf(cells.front())))
            if (isCorner(cells.front()))
                return centerOf(cells.front());
        playUntilResult();
        leaveResult();
    }
    // This condition cannot hold, so the wait runs out and marks the player as lost, unless an
    // earlier reason stands already.
    waitUntil("a corner", [] { return false; });
    return {};
}

void Player::playUntilResult()
{
    for (std::vector<CellPos> cells; !(cells = waitForTurn()).empty();)
        tap(centerOf(cells.front()));
    waitUntil("the result", [] { return shows("eJson_GameSet"); });
}

void Player::leaveResult()
{
    wait(kCountUpSeconds);
    tap("eJson_GameSet/ok");
    // This choice does not follow every match, so it is looked for rather than waited for; waiting
    // in vain would make the player lost.
    if (shows("eJson_Chice")) {
        tap("eJson_Chice/c_box");
        tap("eJson_GetGiftPop/ok");
    }
    waitForLobby();
}

void Player::takeAll(std::string_view firstButton)
{
    // The same path is tapped for as long as it shows. The limit ends the loop if a tap fails to
    // remove the button.
    for (int taken = 0; taken < kMostPopUps && shows(firstButton); ++taken) {
        tap(firstButton);
        if (shows("eJson_GetGiftPop"))
            tap("eJson_GetGiftPop/ok");
    }
}

void Player::emptyMailbox()
{
    tap("mail");
    takeAll("eJson_Message/gift/message/#0/gat");
    tap("eJson_Message/gift");
    takeAll("eJson_Message/chip/message/#0/gat");
    tap("eJson_Message/close");
    waitForLobby();
}

void Player::playRound()
{
    m_frameSeconds = kLongFrameSeconds;
    startMatch();
    playUntilResult();
    leaveResult();
    emptyMailbox();
    // Put back, because the frame length also sets how finely later waits and taps run.
    m_frameSeconds = Driver::kFrameSeconds;
}
