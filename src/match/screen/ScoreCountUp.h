#pragma once

#include <cstdint>

struct GameResult;

/// The numbers that the result screen counts up: the league score waits, rises by the match's score, rises once more
/// over the bonus that is part of it, and then the coins appear.
class ScoreCountUp {
public:
    ScoreCountUp() = default;
    /// `leagueScore` is that after the match.
    ScoreCountUp(int32_t leagueScore, const GameResult& result);

    void Update(float dt);
    bool IsOver() const { return m_nResultState == State::Over; }

    int64_t GetLeagueScore() const { return m_shownScore; }
    int32_t GetCoins() const { return m_nResultState >= State::Coins ? m_coins : 0; }

private:
    enum class State { Waiting = 1, Score, Bonus, Coins, Over };

    void Rise(int64_t amount, float dt);
    void Hold(float seconds, float dt);
    void NextState();

    int64_t m_finalScore = 0;
    int64_t m_change = 0;
    int64_t m_bonus = 0;
    int32_t m_coins = 0;

    int64_t m_shownScore = 0;
    State m_nResultState = State::Waiting;
    float m_fResultElapsed = 0; ///< In the current state.
};
