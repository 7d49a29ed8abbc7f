#pragma once

#include "Glance.h"
#include "Journey.h"

/// Journeys, one after another, of a player who is led astray and must find the way back. The player sees the screen,
/// and has nothing but taps and keys.
class Ordeal : public Journey {
public:
    /// Seconds in which the server plays a whole match for an absent player.
    static constexpr double kWholeMatch = 1500;

protected:
    void SetUp() override {}
    void TearDown() override {}

    static bool isLongRun();
    /// Where TAMBERLY_ONLY asks for a single journey, its number.
    static std::optional<int> onlyNumber();
    /// Runs `journey` from a first launch. The end of its log is printed only when it fails.
    void endure(Language language, uint32_t seed, const std::function<void()>& journey);

    /// Takes one step towards the lobby: closes or answers what is in front, obeys a tutorial, makes a move, or waits.
    void headForLobby();
    /// Until the lobby shows with nothing over it, and responds. False when the game ends first, or with a failure
    /// when the way is blocked.
    bool reachLobby();
    /// The lobby shows the balances that the server holds.
    void expectServersBalances();

    /// False, with nothing done, when no such thing is uncovered.
    bool tapIfUncovered(std::string_view name);
    /// Lets time pass for the servers, but runs no frame.
    void lookAway(double seconds);

    std::string m_nickname = kNickname;
    /// How long the player leaves a lost connection alone.
    double m_secondsToReconnect = 0;
    bool m_wasInBackground = false;
    int m_reconnections = 0;
    int m_boardsCompared = 0;

private:
    bool isLobbyClear() const;
    bool lobbyResponds();
    void tapAt(const Node* node);
    void reconnect();
    void acceptTerms();
    void chooseNickname();
    void obeyTour();
    void playOn();
    void playTutorialMove();
    void expectServersBoard();
    void dismissFront();
    static std::string describeScreen();
};
