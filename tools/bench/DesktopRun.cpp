#include "bench/DesktopRun.h"

#include "app/GmApplication.h"
#include "bench/Gauges.h"
#include "bench/Process.h"

#include <thread>

namespace {

/// Makes the game's window as large as its design.
constexpr const char* kScreen = "1024x1277x24";
/// Lines of the game's log.
constexpr const char* kLobbyChosen = "ChangeScene( eType:1)";
constexpr const char* kSceneShown = "a new scene is on the screen";
constexpr double kSettleSeconds = 1;

void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::nullopt_t failure(const char* what)
{
    std::fprintf(stderr, "tamberly-bench: %s\n", what);
    return std::nullopt;
}

bool measureBackground(const Process& game, double seconds, DesktopCosts& costs)
{
    if (!Process({"xdotool", "search", "--name", GmApplication::kTitle, "windowunmap", "--sync"}).waitForEnd())
        return false;
    sleepFor(kSettleSeconds);
    // Both are running totals, so the first reading is subtracted: 0.06 s of processor time in 3 s
    // is a share of 0.02.
    const double turns = mainThreadTurns(game.id());
    const double busy = processSeconds(game.id());
    sleepFor(seconds);
    costs.mainThreadTurns = mainThreadTurns(game.id()) - turns;
    costs.shareOfProcessor = (processSeconds(game.id()) - busy) / seconds;
    return true;
}

} // namespace

std::optional<DesktopCosts> measureOnDesktop(const DesktopPlan& plan)
{
    // `-displayfd 1` has Xvfb pick a free display and print its number; 99 becomes the DISPLAY
    // `:99`.
    Process screen({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", kScreen});
    const std::optional<std::string> number = screen.waitForLine("");
    if (!number)
        return failure("Xvfb did not start");
    setenv("DISPLAY", (':' + *number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);

    Process servers(
        {siblingProgram("tamberly-standin"), "--data-dir", plan.dataFolder + "/standin", "--host", plan.host});
    if (!servers.waitForLine("tamberly-standin: listening"))
        return failure("the stand-in did not start");

    std::optional<Process> game;
    std::vector<double> launches;
    while (std::ssize(launches) < plan.launches) {
        // The earlier Process is destroyed before the clock starts, so that isn't counted in the
        // launch.
        game.reset();
        const double start = wallSeconds();
        game.emplace(std::vector<std::string>{siblingProgram("tamberly"), "--data-dir", plan.dataFolder, "--login-host",
                                              plan.host});
        // The second line names no scene, so the lobby's own line is awaited first.
        if (!game->waitForLine(kLobbyChosen) || !game->waitForLine(kSceneShown))
            return failure("the game did not reach its lobby");
        launches.push_back(wallSeconds() - start);
    }

    sleepFor(kSettleSeconds);
    DesktopCosts costs = {.secondsToLobby = median(launches), .megabytesInLobby = residentMegabytes(game->id())};
    if (!measureBackground(*game, plan.backgroundSeconds, costs))
        return failure("the game's window could not be unmapped");
    costs.emptyWindow = measureEmptyWindow("x11");
    return costs;
}

EmptyWindowCosts measureEmptyWindow(const char* videoDriver)
{
    setenv("SDL_VIDEODRIVER", videoDriver, true);
    const double start = wallSeconds();
    Process window({siblingProgram("bench-empty-window")});
    if (!window.waitForLine("drawn"))
        return {};
    // Braces evaluate left to right, so the time is taken before the memory is read.
    return {wallSeconds() - start, residentMegabytes(window.id())};
}
