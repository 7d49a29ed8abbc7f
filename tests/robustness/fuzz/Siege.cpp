/*
 * Feeds scripts to a running game and leads it from stage to stage. `feed` launches a game or
 * enters a stage when the count of inputs calls for it; `take` then turns a step into a dispatched
 * answer, a tap or bytes on a socket, and runs a frame after it. `runFrame` notices when the game
 * has ended and has `revive` set it going again. The game's state carries over between inputs,
 * while the framing connection ends with each.
 */
#include "Siege.h"

#include "Quarantine.h"
#include "app/GmApplication.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "app/services/LocalConfigData.h"
#include "engine/core/Problems.h"
#include "engine/scene/Director.h"
#include "framework/net/OxCrypt.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

#include <sys/socket.h>

namespace {

constexpr size_t kInputsToAStage = 50;
constexpr size_t kInputsToALaunch = 20000;
constexpr Language kLanguages[] = {Language::English, Language::Korean, Language::Japanese};
// The silenced `connect` does not look at the address, so the port's value has no effect.
constexpr uint16_t kAnyPort = 1;

GmNetworkManager& network()
{
    return *GmNetworkManager::m_pInst;
}

template <class Session, class AnswerId>
void dispatch(Session& session, AnswerId answer, std::span<const uint8_t> bytes)
{
    OxMemStream payload(bytes);
    session.Dispatch(answer, payload);
}

template <class List>
auto chosen(const List& list, size_t choice)
{
    // The remainder makes any number a valid choice: of three items, 7 gives the second. The list
    // must not be empty.
    return list[choice % std::size(list)];
}

void collectTouchables(const Node& parent, std::vector<Vec2>& centers)
{
    for (const Node* node : parent.children())
        if (node->isVisible()) {
            if (node->isTouchEnabled())
                centers.push_back(node->worldCenter());
            // Nodes are gathered parent first and siblings in order, which `tap` turns round. A
            // hidden node keeps its whole subtree out.
            collectTouchables(*node, centers);
        }
}

/// Counts from the top, where the pop-ups are.
void tap(uint8_t choice)
{
    std::vector<Vec2> centers;
    collectTouchables(*Director::shared().runningScene(), centers);
    if (centers.empty())
        return;
    std::reverse(centers.begin(), centers.end());
    // The centers are plain positions, so the release lands where the press did even if the press
    // has changed the scene.
    Director::shared().touchDown(chosen(centers, choice));
    Director::shared().touchUp(chosen(centers, choice));
}

Bytes enciphered(Bytes frame)
{
    // The length stays readable and the rest is enciphered in place. A payload no longer than the
    // length field goes as it is.
    if (frame.size() > OxFrame::kLengthSize) {
        uint8_t* body = &frame[OxFrame::kLengthSize];
        OxCrypt::Encrypt(body, body, frame.size() - OxFrame::kLengthSize);
    }
    return frame;
}

} // namespace

void Siege::feed(const Script& script)
{
    // Both tests precede the increment, so input 0 launches the game and enters the first stage.
    // As 20000 is a multiple of 50, a relaunched game is also led to a stage before it takes a
    // step: input 20000 gives 400 % 11 = 4, the match.
    if (m_inputs % kInputsToALaunch == 0)
        launch();
    if (m_inputs % kInputsToAStage == 0)
        enter(chosen(m_recording.stages, m_inputs / kInputsToAStage));
    ++m_inputs;

    for (const Step& step : std::span(script).first(std::min(script.size(), kMostSteps)))
        take(step);
    m_game->stats();
    // What is left of an unfinished frame must not run into the next input's bytes.
    m_framing.End();
}

void Siege::launch()
{
    // The old game goes first, since `emplace` on `m_data` below destroys the folder that it was
    // using.
    m_game.reset();
    Problems::clear();
    m_game.emplace(
        Driver::Options{.dataFolder = m_data.emplace().path(), .language = chosen(kLanguages, m_launches++)});
    LocalConfigData::m_pInst->m_bTermsAccepted = true;
    // `enter` follows at once and uses the network manager without a check, so frames run until
    // that exists and its login session is connected.
    while (!GmNetworkManager::m_pInst || !network().GetLoginSelect().IsConnected())
        m_game->step();
}

void Siege::enter(const Recording::Stage& stage)
{
    // The flag and both sessions are left from the stage before, and would otherwise meet the new
    // script.
    GmClientModel::m_pInst->m_bTutorial = false;
    network().ReleaseLoginSession();
    network().ReleaseGameSession();
    if (stage.fromLoadingScreen)
        returnToLoadingScreen();
    else
        network().CreateGameSession(privateLoopbackHost(), kAnyPort);
    for (const Step& step : stage.script)
        take(step);
}

/// As after a lost connection, but without loading the layouts again.
void Siege::returnToLoadingScreen()
{
    constexpr unsigned kPastLastLayout = 100;
    constexpr int kFramesToConnect = 5;
    GmSceneManager::m_pInst->ChangeScene(ESceneType::ReconnectLogo);
    runFrame(Driver::kFrameSeconds);
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Loading);
    LoadingScreen()->OnJosnLoad(kPastLastLayout);
    for (int frame = 0; frame < kFramesToConnect; ++frame)
        runFrame(Driver::kFrameSeconds);
}

void Siege::take(const Step& step)
{
    switch (step.kind) {
    case Step::Kind::GameAnswer:
        dispatch(network().GetGameSelect(), chosen(m_recording.gameAnswers, step.choice), step.payload);
        break;
    case Step::Kind::LoginAnswer:
        dispatch(network().GetLoginSelect(), chosen(m_recording.loginAnswers, step.choice), step.payload);
        break;
    case Step::Kind::Tap: tap(step.choice); break;
    case Step::Kind::RawBytes: receive(step.payload); break;
    case Step::Kind::ClearFrame: receive(enciphered(step.payload)); break;
    // Decoded steps never have this kind, since `decodeStep` takes the byte modulo `Count`.
    case Step::Kind::Count: break;
    }
    runFrame(step.frameSeconds());
}

/// The bytes of one input's steps arrive on one connection, so a frame may be split among them.
void Siege::receive(const Bytes& wire)
{
    if (m_framing.GetSocket() < 0) {
        m_framing.Begin();
        m_framing.TcpBind();
        m_framing.Connect(privateLoopbackHost(), kAnyPort);
        // Noted at once, because the next connection that the game makes takes the front place.
        m_framingFarEnd = Quarantine::farEnd();
    }
    // The flags keep a full buffer from blocking the run, and a closed peer from raising SIGPIPE.
    send(m_framingFarEnd, wire.data(), wire.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    m_framing.ReadPacketForEventSelect();
    // The id is passed on as it came, so unlike a `GameAnswer` step these bytes can carry one that
    // the session does not know.
    while (m_framing.GetPacket(m_packet))
        dispatch(network().GetGameSelect(), static_cast<Answer>(static_cast<uint16_t>(m_packet.m_protocol)),
                 m_packet.GetBytes());
}

void Siege::runFrame(float seconds)
{
    m_game->skipTime(seconds);
    Director::shared().runFrame(seconds);
    // `revive` runs frames through this method too, so a game that ends again in one of them is
    // revived from within.
    if (Director::shared().hasEnded())
        revive();
}

/// Many a packet and tap end the game. Its screens go as they would; the rest is kept, to save a launch.
void Siege::revive()
{
    Director::shared().reset();
    Director::shared().setDesignSize(GmApplication::kDesignSize);
    GmSceneManager::m_pInst->Initialize();
    returnToLoadingScreen();
}
