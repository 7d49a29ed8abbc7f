/*
 * Runs the match screen for someone who watches, either a live match or a replay. InitSpectating
 * looks up the widgets and leaves them in a player's state, and OnGameStart later switches on what
 * the model's flags ask for. OnReplayStart prepares the model and the board, has the screen filled
 * and queues the first move; from then on the speed buttons set the pace through the shared
 * scheduler.
 */
#include "app/GmSceneManager.h"
#include "app/Sounds.h"
#include "engine/scene/Scheduler.h"
#include "framework/ui/GmActoinUtil.h"
#include "match/screen/GmHudlayer.h"
#include "match/screen/ReplayDescription.h"
#include "protocol/GmNetworkManager.h"

namespace {

constexpr float kSlowSpeed = 0.5f;
constexpr float kNormalSpeed = 1;
constexpr float kFastSpeed = 2;
constexpr float kFirstReplayMoveSeconds = 5;

void seatReplayPlayers(const ReplayDescription& description)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    // The players are told apart by address and not by nick, so GetViewer has to return an element
    // of `players` itself; otherwise nobody would be marked as the local one.
    const ReplayDescription::Player& viewer = description.GetViewer(model.m_ReplayTarget.m_strThird);
    for (const ReplayDescription::Player& player : description.players)
        model.AddLocalPlayer(kNoId, player.nick, player.color, &player == &viewer);
}

} // namespace

void GmHudlayer::InitSpectating()
{
    m_pReplayPanel = find(m_pIngameRoot, "play_time").visible(false);
    m_pReplayNormalButton = find<Button>(m_pReplayPanel, "start").touchable(false).pressedAction();
    m_pReplaySlowButton = find<Button>(m_pReplayPanel, "slow").touchable(false).pressedAction();
    m_pReplayFastButton = find<Button>(m_pReplayPanel, "fast").touchable(false).pressedAction();
    find(m_pIngameRoot, "stop").visible(false);

    m_pObserverPanel = find(m_pMissionBack, "01");
    m_pObserverExitButton = find<Button>(m_pIngameRoot, "exit").pressedAction();
    m_pWatchingNotice = find(m_pIngameRoot, "watching").visible(false);
    find<Label>(m_pWatchingNotice, "user").shadow();
    ShowObserverUI(false);
}

void GmHudlayer::ShowObserverUI(bool show)
{
    m_pObserverPanel.visible(show);
    m_pObserverExitButton.visible(show).tappable(show, this, &GmHudlayer::touchObserve);
    m_pMissionText.visible(!show);
    m_pJewelBox.visible(!show);
    m_pJewelCountFont.visible(!show);
    find(m_pIngameRoot, "u_first").visible(!show);
}

void GmHudlayer::ShowReplayUI(bool show)
{
    // m_pObserverPanel sits below m_pMissionBack, so a replay does not show it, although
    // ShowObserverUI switches it on further down.
    m_pMissionBack.visible(!show);
    m_pReplayPanel.visible(show);
    for (const auto& button : {m_pReplayNormalButton, m_pReplaySlowButton, m_pReplayFastButton})
        button.tappable(show, this, &GmHudlayer::touchReplaySpeed);
    // Has to follow the loop, which makes all three buttons tappable, the marked one included.
    if (show)
        MarkReplaySpeed(m_pReplayNormalButton);
    ShowObserverUI(show);
}

void GmHudlayer::MarkReplaySpeed(const Widget* chosen)
{
    for (const auto& button : {m_pReplayNormalButton, m_pReplaySlowButton, m_pReplayFastButton})
        button.bright(button != chosen).touchable(button != chosen);
}

void GmHudlayer::touchReplaySpeed(Widget& sender)
{
    playSound(Sound::Confirm);
    MarkReplaySpeed(&sender);
    m_fReplaySpeed = &sender == m_pReplaySlowButton   ? kSlowSpeed
                     : &sender == m_pReplayFastButton ? kFastSpeed
                                                      : kNormalSpeed;
    Scheduler::shared().setTimeScale(m_fReplaySpeed);
}

void GmHudlayer::touchObserve(Widget& /*sender*/)
{
    // A watched match is left by asking the server, whereas a replay can go straight to the lobby.
    // With both flags set, the request wins.
    if (GmClientModel::m_pInst->m_bObserver)
        SendWhenConnected(&GmClientSelect::ReqLeaveObserver);
    else if (GmClientModel::m_pInst->m_bReplay)
        GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
    playSound(Sound::Confirm);
}

void GmHudlayer::AddObserverMsg(const std::string& text)
{
    find<Label>(m_pWatchingNotice, "user").text(text);
    GmActoinUtil::SetApeearScaleEffAndDelayHide(m_pWatchingNotice.visible(true));
}

void GmHudlayer::OnReplayStart(const ReplayDescription& description)
{
    Board& board = MatchBoard();
    // The reset comes first, because seatReplayPlayers adds players to the model; they must be
    // seated before OnGameStart, which dresses them.
    GmClientModel::m_pInst->ResetMatch();
    board.m_cMatchKind = RoomClass::kBeginner;
    board.m_cTurn = description.firstTurn;
    board.RefreshWithReplayInit();
    seatReplayPlayers(description);

    OnGameStart(true);
    RefreshBoardStoneCount();
    PlayStartVSSequence();
    SetCustonEventDelay(ECustomDelaySeq::ReplayReversi, kFirstReplayMoveSeconds, description.firstTurn);
}
