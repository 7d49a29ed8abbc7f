/*
 * Plays the game frame by frame on a virtual clock and turns scripted input into touches and key
 * presses. A frame moves the clock, waits for the loader threads and the packets, and only then
 * runs the scene, so what the game sees does not hang on real timing. Touch and keyboard input
 * ends in step(), which stops once the game has ended. Queries read the live node tree and the
 * game's singletons, so they answer for the last frame run. The servers and the clock outlive a
 * restart; the application and the display do not.
 */
#include "driver/Driver.h"

#include "app/GmApplication.h"
#include "app/services/GmSoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/Keyboard.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "match/board/Board.h"
#include "platform/GPGSManager.h"
#include "platform/desktop/DesktopHost.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "standin/Servers.h"

#include <charconv>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Real time. Loopback takes microseconds, so only a fault uses this up.
constexpr auto kLongestDelivery = 5s;
/// Real time that a frame leaves an outside server while its answer is awaited.
constexpr auto kPauseForOutsideServer = 2ms;

constexpr float kCellSide = 90;

// Rounds, since a quotient such as 0.5 / (1.0 / 60) may fall just short of 30. The floor of 1
// makes step(0) run a frame.
int framesIn(double seconds)
{
    return std::max(static_cast<int>(std::lround(seconds / Driver::kFrameSeconds)), 1);
}

Node* visibleDescendant(const Node& root, std::string_view name)
{
    // Breadth first, so the nearest match wins. The list doubles as the queue and is walked by
    // index, because push_back may move its elements.
    std::vector<const Node*> parents = {&root};
    for (size_t next = 0; next < parents.size(); ++next)
        for (Node* child : parents[next]->children()) {
            // A hidden node is never queued, so nothing beneath it is found either.
            if (!child->isVisible())
                continue;
            if (child->name() == name)
                return child;
            parents.push_back(child);
        }
    return nullptr;
}

Node* rowOf(const Node& node, std::string_view digits)
{
    size_t index = 0;
    // The number must fill the whole text: "3x" and an empty text both give null.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), index);
    const auto* list = dynamic_cast<const ListView*>(&node);
    return list && error == std::errc() && end == digits.end() ? list->item(index) : nullptr;
}

/// The servers have read all that the session wrote, and its next read finds what they have done about it.
bool isSettled(OxSelect& session, const std::vector<standin::Traffic>& connections)
{
    if (!session.IsConnected())
        return true;
    const OxSelect::Progress client = session.GetProgress();
    const auto server = std::ranges::find(connections, client.localPort, &standin::Traffic::clientPort);
    if (server == connections.end())
        return client.hasNews; // They have closed it.
    // Both directions must be quiet. If the client wrote 3 packets and the server has received 2,
    // or the server sent 5 and the client has read 4 with no news, something is still under way.
    return server->received == client.packetsWritten && (client.hasNews || client.packetsRead >= server->sent);
}

/// What other threads do for the game takes no virtual time.
void waitForWorkers()
{
    TextureCache::waitForLoads();
    if (GmSoundManager::m_pInst)
        GmSoundManager::m_pInst->WaitForPreload();
    if (const std::shared_ptr<PlayGames> services = GPGSManager::GetGameServices())
        services->waitUntilIdle();
}

} // namespace

Driver::Driver(Options options) : m_options(std::move(options)), m_time(m_options.seed)
{
    Files::setDataFolder(m_options.dataFolder);
    Audio::shared().setSilent(true);
    if (m_options.standin) {
        m_servers = std::make_unique<standin::Servers>(standin::Options{
            .host = m_options.loginHost,
            .dataFolder = m_options.dataFolder + "/standin",
            .clock = Clock::milliseconds,
            .seed = m_options.seed,
        });
        m_error = m_servers->error();
    }
    if (!m_options.packageFolder.empty())
        Files::setPackageFolder(m_options.packageFolder);
    // After a server error there is no application, so hasEnded() is true from the start.
    if (m_error.empty())
        launch();
}

Driver::~Driver()
{
    // The game goes first, while the members that its host's callbacks use still exist; left to
    // member order, m_openedPages would be destroyed before it.
    shutDown();
}

void Driver::launch()
{
    auto host = std::make_unique<DesktopHost>([this](const std::string& url) { m_openedPages.push_back(url); },
                                              [this] { return m_hasNetwork; });
    m_application = std::make_unique<GmApplication>(std::move(host), m_options.loginHost, m_options.language);
    m_application->applicationDidFinishLaunching();
    // Runs with no time passed and without prepareFrame(), so launching leaves the virtual clock
    // where it was.
    Director::shared().runFrame(0);
}

void Driver::shutDown()
{
    // Read before the application goes, because scene() falls back on this value once there is no
    // scene manager.
    m_lastScene = scene();
    m_application.reset();
    m_display.reset(); // Its textures were those of this run's atlas.
}

void Driver::restart()
{
    shutDown();
    launch();
}

void Driver::step(double seconds)
{
    for (int frames = framesIn(seconds); frames > 0 && !hasEnded(); --frames)
        runFrame();
}

void Driver::prepareFrame(double seconds)
{
    // The clock moves first, so the servers polled below already act on the new frame's time.
    m_time.advance(seconds);
    waitForWorkers();
    waitForPackets();
}

void Driver::runFrame()
{
    prepareFrame(kFrameSeconds);
    Director::shared().runFrame(static_cast<float>(kFrameSeconds));
    // Torn down only after the frame has returned, since the frame runs inside the objects that
    // this destroys.
    if (Director::shared().hasEnded())
        shutDown();
}

void Driver::waitForPackets()
{
    GmNetworkManager* network = GmNetworkManager::m_pInst;
    if (!network)
        return;
    OxSelect& login = network->GetLoginSelect();
    OxSelect& game = network->GetGameSelect();
    if (!m_servers) {
        // Virtual frames pass much faster than real ones. Without the pause, a game waiting for an
        // answer could run through its own timeout before the network had time to deliver.
        if (login.IsExistPacketWait() || game.IsExistPacketWait())
            std::this_thread::sleep_for(kPauseForOutsideServer);
        return;
    }

    // The deadline needs the real clock, as virtual time stands still in this loop. The servers
    // are polled at least once a frame, even when nothing is under way. After the deadline the
    // frame runs anyway.
    for (const auto deadline = std::chrono::steady_clock::now() + kLongestDelivery;; std::this_thread::yield()) {
        m_servers->poll();
        const std::vector<standin::Traffic> connections = m_servers->traffic();
        if (isSettled(login, connections) && isSettled(game, connections))
            return;
        if (std::chrono::steady_clock::now() > deadline)
            return logLine("driver: the packets under way did not arrive");
    }
}

void Driver::hold(Vec2 point, double seconds)
{
    Director::shared().touchDown(point);
    // Even a tap, with 0 seconds, has one frame between press and release; the last step lets the
    // game respond to the release.
    step(seconds);
    Director::shared().touchUp(point);
    step();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds)
{
    Director::shared().touchDown(from);
    for (int frame = 1, frames = framesIn(seconds); frame <= frames; ++frame) {
        // Three frames give 1/3, 2/3 and 1 of the way, so the last move lands on the end point
        // before the release.
        Director::shared().touchMove(mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    Director::shared().touchUp(to);
    step();
}

void Driver::type(std::string_view text)
{
    Keyboard::type(text);
    step();
}

void Driver::key(Key key)
{
    Keyboard::press(key);
    step();
}

void Driver::enterBackground()
{
    if (m_application)
        m_application->applicationDidEnterBackground();
}

void Driver::enterForeground()
{
    if (m_application)
        m_application->applicationWillEnterForeground();
}

Node* Driver::find(std::string_view path)
{
    Node* node = Director::shared().runningScene();
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash; the last name has no slash, hence the min.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        node = name.starts_with('#') ? rowOf(*node, name.substr(1)) : visibleDescendant(*node, name);
    }
    return node;
}

std::optional<Vec2> Driver::cellCenter(int row, int column)
{
    constexpr float kMiddle = (1 + kBoardSize) / 2.f;
    const Node* center = find("eJson_Ingame/position");
    if (!center || !CellPos{row, column}.IsOnBoard())
        return std::nullopt;
    // Cells count from 1 and the middle is 4.5 on a board of 8, so row 1, column 1 lies at (-315,
    // 315) from the centre. The row is subtracted because y grows upwards.
    return center->toWorld(Vec2{static_cast<float>(column) - kMiddle, kMiddle - static_cast<float>(row)} * kCellSide);
}

ESceneType Driver::scene() const
{
    return GmSceneManager::m_pInst ? GmSceneManager::m_pInst->GetScene() : m_lastScene;
}

std::optional<std::string> Driver::board()
{
    Board* board = GmClientModel::m_pInst ? GmClientModel::m_pInst->m_pBoard.get() : nullptr;
    if (!board || !board->HasStones())
        return std::nullopt;

    std::string cells;
    // Row 2, column 3 ends up at index 10 of the text.
    for (int row = 1; row <= kBoardSize; ++row)
        for (int column = 1; column <= kBoardSize; ++column) {
            const int8_t value = board->GetStone(row, column)->m_cType;
            cells += IsColor(value) ? static_cast<char>('0' + value) : '.';
        }
    return cells;
}

std::vector<CellPos> Driver::hints()
{
    std::vector<CellPos> cells;
    // A stone must both allow a move and have its picture showing.
    for (const Stone* stone : MatchBoard().GetPlayingStones())
        if (stone->m_bEnablePlace && stone->m_pPictureBox.isVisible())
            cells.push_back({stone->m_cRow, stone->m_cCol});
    return cells;
}

Driver::Stats Driver::stats()
{
    Director::shared().draw(m_canvas, GmApplication::kDesignSize);
    return {m_canvas.batches().size(), m_canvas.quadCount(), Node::aliveCount()};
}

Display* Driver::display()
{
    // A failed opening is not remembered, so the next call tries again.
    if (!m_display)
        m_display = Display::open(Display::Kind::Offscreen, GmApplication::kTitle, GmApplication::kDesignSize,
                                  GmApplication::kSurfaceFormat);
    return m_display.get();
}

bool Driver::shot(const std::string& file)
{
    // The order matters: no display is opened for a game that has ended, and display() fills the
    // m_display used below.
    if (hasEnded() || !display())
        return false;
    Director::shared().draw(m_canvas, m_display->pixels());
    m_display->draw(m_canvas);
    return m_display->readPixels().savePng(file);
}
