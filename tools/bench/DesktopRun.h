#pragma once

#include <cmath>
#include <optional>
#include <string>

/// Of a program that has only an SDL window, which has drawn once. Not numbers when it does not start.
struct EmptyWindowCosts {
    double secondsToShow = NAN;
    double megabytes = NAN;
};

/// Of the real `tamberly`, in a window on a virtual screen, with `tamberly-standin` in a process of its own.
struct DesktopCosts {
    /// From the start of the process; the median of the launches.
    double secondsToLobby = 0;
    double megabytesInLobby = 0;
    /// On the same screen.
    EmptyWindowCosts emptyWindow;

    // While its window is unmapped.
    double mainThreadTurns = 0;
    double shareOfProcessor = 0;
};

struct DesktopPlan {
    /// Holds a returning player's account, and the stand-in's world.
    std::string dataFolder;
    std::string host;
    int launches;
    double backgroundSeconds;
};

/// Nothing, with a line on standard error, when a program does not start.
std::optional<DesktopCosts> measureOnDesktop(const DesktopPlan& plan);
EmptyWindowCosts measureEmptyWindow(const char* videoDriver);
