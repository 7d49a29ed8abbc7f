#pragma once

#include "driver/Driver.h"

#include <functional>

struct CellPos;

/// Finds its way through the game by taps, against the stand-in servers in this process. Once it has waited for
/// something in vain it is lost, and does nothing more.
class Player {
public:
    Player(const std::string& dataFolder, const std::string& host);

    /// What it waited for in vain; empty while all is well.
    const std::string& lost() const { return m_lost; }
    Driver& game() { return m_game; }

    /// From now on, pictures go to the graphics device as soon as they are loaded, as they do in a window.
    Display* openDisplay();

    /// From a first launch: makes an account that has done both tutorials, and launches the game again.
    void signUp();
    /// From a launch. Gives the number of frames up to the first call to a server.
    int waitForLoading();
    /// Ends with whatever the lobby opens by itself closed.
    void waitForLobby();
    void startMatch();
    /// Plays on until it may take a corner, through further matches if need be. Gives that cell's centre.
    Vec2 playUntilCorner();
    /// Ends on the result's first frame.
    void playUntilResult();
    void leaveResult();
    /// From the lobby, through a whole match, back, and through the mailbox; in long frames, to be through sooner.
    void playRound();

private:
    void runFrame();
    void wait(double seconds);
    void waitUntil(std::string_view what, const std::function<bool()>& condition);
    void tap(Vec2 point);
    void tap(std::string_view path);
    void takeAll(std::string_view firstButton);
    /// What is left there is rows of nodes, which would pass for a leak.
    void emptyMailbox();
    /// The cells that it may take, corners first; none when the match ends instead.
    std::vector<CellPos> waitForTurn();

    Driver m_game;
    std::string m_lost;
    Display* m_display = nullptr;
    double m_frameSeconds = Driver::kFrameSeconds;
};
