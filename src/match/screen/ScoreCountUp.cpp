/*
 * Shows a match's score change on the league score as a chain of timed states. Each Update serves
 * the current state, and Hold passes to the next one once its time is up. The shown score is
 * worked out anew from the final one in each step, so no rounding builds up.
 */
#include "match/screen/ScoreCountUp.h"

#include "protocol/model/GmClientModel.h"

#include <algorithm>

namespace {

constexpr float kWaitSeconds = 1.5f;
constexpr float kRiseSeconds = 0.5f;

} // namespace

ScoreCountUp::ScoreCountUp(int32_t leagueScore, const GameResult& result)
    : m_finalScore(leagueScore), m_change(result.m_nResultScore),
      m_bonus(int64_t{result.m_nResultE} + result.m_nResultH), m_coins(result.m_nResultD),
      m_shownScore(m_finalScore - m_change)
{
}

void ScoreCountUp::Update(float dt)
{
    switch (m_nResultState) {
    case State::Waiting: return Hold(kWaitSeconds, dt);
    case State::Score: return Rise(m_change, dt);
    case State::Bonus: return Rise(m_bonus, dt);
    case State::Coins: return NextState();
    case State::Over: return;
    }
}

void ScoreCountUp::Rise(int64_t amount, float dt)
{
    const double share = std::min(1.f, m_fResultElapsed / kRiseSeconds);
    // With a final score of 1200 and a bonus of 20, the state starts at 1180, shows 1190 at half
    // time and ends on 1200.
    m_shownScore = m_finalScore - amount + static_cast<int64_t>(static_cast<double>(amount) * share);
    amount == 0 ? NextState() : Hold(kRiseSeconds, dt);
}

void ScoreCountUp::Hold(float seconds, float dt)
{
    if (m_fResultElapsed > seconds)
        NextState();
    else
        m_fResultElapsed += dt;
}

void ScoreCountUp::NextState()
{
    m_fResultElapsed = 0;
    m_nResultState = static_cast<State>(static_cast<int>(m_nResultState) + 1);
}
