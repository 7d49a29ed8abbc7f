#pragma once

#include "driver/Driver.h"

#include <functional>

/// A short way through the game against the stand-in, by requests instead of taps, so that it also leads through a
/// game whose buttons are missing. Each leg gives false when the game does not get there in good time.
class Outing {
public:
    explicit Outing(Driver& game) : m_game(game) {}

    /// From a first launch to the question for a nickname.
    bool signIn();
    bool startTutorial();
    /// Skips the tutorial match and the guided tour.
    bool enterLobby();
    /// Buys one of each kind of thing, and asks for every list.
    bool browse();
    /// Up to the player's second move.
    bool startMatch();
    /// Ends on the result.
    bool finishMatch();
    bool leaveMatch();
    bool watchMatch();
    bool leaveWatchedMatch();
    bool watchReplay();

private:
    bool waitUntil(const std::function<bool()>& condition);
    bool waitFor(ESceneType scene);
    bool waitForAnswer();
    bool playMove();

    template <class Request, class... Arguments>
    bool ask(Request request, Arguments... arguments);

    Driver& m_game;
};
