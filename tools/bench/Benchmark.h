#pragma once

#include "bench/Report.h"

class Player;
struct FrameCosts;

/// Measures every figure that docs/performance.md describes, and prints it.
class Benchmark {
public:
    struct Plan {
        /// Of each scene's frames.
        double shareOfFrames;
        int launches;
        double backgroundSeconds;
        /// Of lobby and match; at least two.
        int rounds;
        /// How often the short and the long list take turns.
        int listTurns;
    };

    static constexpr Plan kFull = {
        .shareOfFrames = 1, .launches = 3, .backgroundSeconds = 3, .rounds = 100, .listTurns = 5};
    static constexpr Plan kQuick = {
        .shareOfFrames = 0.02, .launches = 1, .backgroundSeconds = 0.2, .rounds = 3, .listTurns = 1};

    /// The data folder is empty, and the loopback address is free for the stand-in.
    Benchmark(const Plan& plan, std::string dataFolder, std::string host);

    /// False when something could not be measured, whatever the figures are.
    bool run();

private:
    bool measureDesktop();
    bool measurePlay();
    void measureScenes(Player& player);
    void reportScene(const FrameCosts& costs);
    void reportMemory();
    void measureRounds(Player& player);
    void measureLongList(Player& player);

    Plan m_plan;
    std::string m_dataFolder;
    std::string m_host;
    double m_emptyWindowMegabytes = 0;
    Report m_report;
};
