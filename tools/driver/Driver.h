#pragma once

#include "app/GmSceneManager.h"
#include "app/Language.h"
#include "engine/core/Clock.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>

class Display;
class GmApplication;
struct CellPos;

namespace standin {
class Servers;
}

/// Runs the real game, with the real package and real sockets, without a display and on a virtual clock. One at a time
/// in a process.
class Driver {
public:
    struct Options {
        std::string dataFolder;
        /// In place of the usual package, from the moment when the stand-in servers have read their tables.
        std::string packageFolder;
        std::string loginHost = "127.0.0.1";
        /// The device's; a language that the player has chosen wins.
        Language language = Language::English;
        uint32_t seed = 1;
        /// Runs the stand-in servers in this process, on `loginHost` and on the driver's clock. Each frame then first
        /// lets the packets under way arrive, so a run is repeatable.
        bool standin = false;
    };

    struct Stats {
        size_t drawCalls;
        size_t quads;
        int nodes;
    };

    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Launches the game and runs its first frame.
    explicit Driver(Options options);
    ~Driver();

    /// Why the stand-in servers could not start; nothing else may be called then.
    const std::string& error() const { return m_error; }
    /// Null unless they run in this process.
    standin::Servers* servers() const { return m_servers.get(); }
    /// Tears the game down and launches it again on the same data; the servers and the clock go on.
    void restart();
    /// The game has ended itself, and has been torn down.
    bool hasEnded() const { return !m_application; }

    /// Runs at least one frame, without drawing.
    void step(double seconds = 0);
    /// For a caller that runs the frame itself: moves the clock on, and waits for the workers and the packets.
    void prepareFrame(double seconds);
    /// Lets time pass without a frame.
    void skipTime(double seconds) { m_time.advance(seconds); }

    void tap(Vec2 point) { hold(point, 0); }
    void hold(Vec2 point, double seconds);
    void drag(Vec2 from, Vec2 to, double seconds);
    void type(std::string_view text);
    void key(Key key);
    void enterBackground();
    void enterForeground();
    /// What the device says when it is asked; the connections stay as they are.
    void setHasNetwork(bool hasNetwork) { m_hasNetwork = hasNetwork; }

    /// `path` is names joined by "/", each looked for among the visible descendants of the one before, nearest first;
    /// "#N" is row N of a list. The empty path is the scene. Null when nothing matches.
    static Node* find(std::string_view path);
    /// Nothing when no board is showing, or it has no such cell.
    static std::optional<Vec2> cellCenter(int row, int column);

    ESceneType scene() const;
    /// 64 of '0', '1' and '.', row by row; nothing when there is no board.
    static std::optional<std::string> board();
    /// The cells that show a hint.
    static std::vector<CellPos> hints();
    /// The addresses that the game has opened outside itself.
    const std::vector<std::string>& openedPages() const { return m_openedPages; }

    /// Records a frame, but does not rasterise it.
    Stats stats();
    /// False when there is no graphics device, or the file cannot be written.
    bool shot(const std::string& file);
    /// Opened on first use; null when there is no graphics device.
    Display* display();

private:
    void launch();
    void shutDown();
    void runFrame();
    void waitForPackets();

    Options m_options;
    VirtualTime m_time;
    std::string m_error;
    std::unique_ptr<standin::Servers> m_servers;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<GmApplication> m_application;
    ESceneType m_lastScene = ESceneType::Logo;
    std::vector<std::string> m_openedPages;
    bool m_hasNetwork = true;
    Canvas m_canvas;
};
