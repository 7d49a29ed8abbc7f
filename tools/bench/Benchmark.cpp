/*
 * Takes the measurements in a fixed order and hands the figures to one report. The desktop part
 * comes first: it makes the account in the data folder, which the real program and the later
 * player then use. The play part drives a single player through the scenes, the rounds and the
 * long list, and skips the steps that remain once that player is lost. After a failure the summary
 * is still printed.
 */
#include "bench/Benchmark.h"

#include "bench/DesktopRun.h"
#include "bench/FrameMeter.h"
#include "bench/Gauges.h"
#include "bench/Limits.h"
#include "bench/NodeCount.h"
#include "bench/Player.h"
#include "engine/audio/Audio.h"
#include "framework/text/Format.h"

namespace {

constexpr double kPercent = 100;
constexpr double kMilliseconds = 1000;
constexpr double kHighPercentile = 0.99;

constexpr int kShortList = 30;
constexpr int kLongList = 3000;
constexpr int kListFrames = 60;

bool gotThrough(const Player& player)
{
    if (!player.lost().empty())
        std::fprintf(stderr, "tamberly-bench: %s\n", player.lost().c_str());
    return player.lost().empty();
}

/// A frame is compared with its own replay, which ran right after it, so a change of load bends few of the ratios.
double medianRatio(const std::vector<double>& over, const std::vector<double>& under)
{
    // `under` needs a value for each of `over`, in the same order: 4, 9 and 6 over 2, 3 and 3 give
    // 2, 3 and 2, whose median is 2.
    std::vector<double> ratios(over.size());
    std::ranges::transform(over, under, ratios.begin(), std::divides());
    return median(ratios);
}

/// Makes the account, and counts the frames of a returning player's launch.
std::optional<int> loadingFrames(const std::string& dataFolder, const std::string& host)
{
    // Destroyed on return, before the real program is started on the same folder.
    Player player(dataFolder, host);
    player.signUp();
    const int frames = player.waitForLoading();
    return gotThrough(player) ? std::optional(frames) : std::nullopt;
}

} // namespace

Benchmark::Benchmark(const Plan& plan, std::string dataFolder, std::string host)
    : m_plan(plan), m_dataFolder(std::move(dataFolder)), m_host(std::move(host))
{
}

bool Benchmark::run()
{
    setenv("SDL_AUDIODRIVER", "dummy", true); // Sounds are decoded and mixed as for a sound card.
    const bool measured = measureDesktop() && measurePlay();
    m_report.summary();
    return measured;
}

bool Benchmark::measureDesktop()
{
    const std::optional<int> frames = loadingFrames(m_dataFolder, m_host);
    const std::optional<DesktopCosts> costs =
        frames ? measureOnDesktop({m_dataFolder, m_host, m_plan.launches, m_plan.backgroundSeconds}) : std::nullopt;
    if (!costs)
        return false;

    // The time that the counted frames take at full pace: 120 frames at 1/60 s are 2 s, so a
    // launch of 2.5 s reports 1.25.
    const double needed = *frames * Driver::kFrameSeconds;
    Report::heading("the real program, in a window");
    m_report.figure("launch to lobby / logo and loading", costs->secondsToLobby / needed, Limit::kLaunchToLoading,
                    format("%.2f s / %.2f s (%d frames); an empty window takes %.2f s to show", costs->secondsToLobby,
                           needed, *frames, costs->emptyWindow.secondsToShow));
    m_report.figure("MB above an empty window, in the lobby", costs->megabytesInLobby - costs->emptyWindow.megabytes,
                    Limit::kMegabytesAboveEmptyWindow,
                    format("%.1f - %.1f", costs->megabytesInLobby, costs->emptyWindow.megabytes));
    m_report.figure("background: turns of the frame loop's thread", costs->mainThreadTurns, 0,
                    format("in %g s", m_plan.backgroundSeconds));
    m_report.figure("background: % of a processor, all threads", costs->shareOfProcessor * kPercent,
                    Limit::kBackgroundPercent);
    return true;
}

bool Benchmark::measurePlay()
{
    // Also changes SDL_VIDEODRIVER from the `x11` of the desktop part to `offscreen`, so it has to
    // come before this process opens its own display.
    m_emptyWindowMegabytes = measureEmptyWindow("offscreen").megabytes;
    Player player(m_dataFolder, m_host);
    Audio::shared().setSilent(false);
    if (!player.openDisplay())
        return false;

    player.waitForLobby();
    for (const auto step : {&Benchmark::measureScenes, &Benchmark::measureRounds, &Benchmark::measureLongList})
        if (player.lost().empty())
            (this->*step)(player);
    return gotThrough(player);
}

void Benchmark::measureScenes(Player& player)
{
    FrameMeter meter(player.game(), player.game().display());
    for (const auto& [name, allFrames, reach] : benchScenes()) {
        // Brings the player to the scene and gives the finger that is used there while it is
        // measured; a player lost on the way ends the whole loop.
        const Finger finger = reach(player);
        if (!player.lost().empty())
            return;
        // The fraction is cut off: a share of 0.02 turns 630 frames into 12.
        const auto frames = static_cast<int>(allFrames * m_plan.shareOfFrames);
        Report::heading(format("%s, %d frames", name, frames));
        reportScene(meter.measure(frames, finger));
        reportMemory();
    }
    player.leaveResult();
}

void Benchmark::reportScene(const FrameCosts& costs)
{
    // In 100 frames about one is slower than this. 5 ms of work is 30 % of 1/60 s.
    const double slow = percentile(costs.ownWork, kHighPercentile);
    m_report.figure("whole frame / its draw calls straight to SDL", medianRatio(costs.wholeFrame, costs.replay),
                    Limit::kWholeFrameToReplay,
                    format("medians %.2f ms / %.2f ms", median(costs.wholeFrame) * kMilliseconds,
                           median(costs.replay) * kMilliseconds));
    m_report.figure("own work, % of 1/60 s at the 99th percentile", slow / Driver::kFrameSeconds * kPercent,
                    Limit::kOwnWorkPercent,
                    format("%.2f ms; median %.2f, worst %.2f", slow * kMilliseconds,
                           median(costs.ownWork) * kMilliseconds, percentile(costs.ownWork, 1) * kMilliseconds));
    m_report.figure("allocations while only animations run", static_cast<double>(costs.quietAllocations), 0,
                    format("in %d such frames", costs.quietFrames));
    m_report.figure("draw calls in the busiest frame", static_cast<double>(costs.mostDrawCalls), Limit::kDrawCalls);
}

void Benchmark::reportMemory()
{
    // The reading covers this whole process. An empty window that did not start makes the
    // difference NaN.
    const double megabytes = residentMegabytes();
    m_report.figure("MB above an empty window, with the stand-in", megabytes - m_emptyWindowMegabytes,
                    Limit::kMegabytesAboveEmptyWindow, format("%.1f - %.1f", megabytes, m_emptyWindowMegabytes));
}

void Benchmark::measureRounds(Player& player)
{
    const auto playRounds = [&player](int count) {
        while (count-- > 0)
            player.playRound();
        return std::pair(NodeCount::now(), residentMegabytes());
    };
    // The baseline is read after two rounds, so what these load for good doesn't count as growth.
    // With 100 planned, the second call plays the other 98.
    const auto [earlyNodes, earlyMegabytes] = playRounds(2);
    const auto [nodes, megabytes] = playRounds(m_plan.rounds - 2);
    if (!player.lost().empty())
        return;

    Report::heading(format("round %d of lobby and match against round 2", m_plan.rounds));
    m_report.figure("difference in live nodes, wording apart", std::abs(nodes.others - earlyNodes.others), 0,
                    format("%d against %d; letters and ticker lines %d against %d", nodes.others, earlyNodes.others,
                           nodes.wording, earlyNodes.wording));
    // Shrinking counts as much as growing: 210 MB or 190 MB against 200 MB is 5 %.
    m_report.figure("difference in memory, %", std::abs(megabytes / earlyMegabytes - 1) * kPercent,
                    Limit::kMemoryDriftPercent, format("%.1f MB against %.1f MB", megabytes, earlyMegabytes));
    reportMemory();
}

void Benchmark::measureLongList(Player& player)
{
    // Without a display, since only the game's own work is compared here.
    FrameMeter meter(player.game(), nullptr);
    // The rows are filled before the finger is made, and filling them is outside the measured
    // frames.
    const auto workWith = [&meter](int rows) {
        fillRanking(rows);
        return median(meter.measureOwnWork(kListFrames, flickRanking()));
    };
    std::vector<double> shortList;
    std::vector<double> longList;
    for (int turn = 0; turn < m_plan.listTurns; ++turn) {
        // Short and long alternate, so the third entry of one list ran next to the third of the
        // other. `medianRatio` divides such neighbours, and a slow spell of the machine tends to
        // slow both.
        shortList.push_back(workWith(kShortList));
        longList.push_back(workWith(kLongList));
    }

    Report::heading("a flicked list");
    m_report.figure(
        "own work with 3,000 rows / with 30", medianRatio(longList, shortList), Limit::kLongListToShort,
        format("medians %.3f ms / %.3f ms", median(longList) * kMilliseconds, median(shortList) * kMilliseconds));
}
