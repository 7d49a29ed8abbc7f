/*
 * Rolls a two-digit stone count on the match screen. Start shows the old count and gives each
 * digit that differs a chain of turns; the update writes a digit's final value shortly before its
 * chain ends, and End writes the whole new count. Items of one player share the same sprites, so a
 * newer item marks the older ones as superseded, and those write nothing more.
 */
#include "match/effects/StoneCounter.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "match/screen/GmHudlayer.h"

namespace {

constexpr int kBase = 10;
constexpr float kHalfTurn = 0.1f;
constexpr float kRolledScale = 1.1f;
/// The new digit is written this long before its last turn is over.
constexpr float kWriteAhead = 0.15f;

// For 37, place 0 gives 3 and place 1 gives 7.
int DigitOf(int count, size_t place)
{
    return place == 0 ? count / kBase : count % kBase;
}

/// A turn for each step, changing the digit while it is edge-on; the last turn's digit is left to the caller.
ActionPtr Roll(int from, int to)
{
    // From 9 to 2 is 3 steps up and 7 down, so it rolls up through 0 and 1; from 2 to 9 it rolls
    // down. A tie of 5 goes up.
    const int up = (to - from + kBase) % kBase;
    const int down = kBase - up;
    const auto step = down < up ? GmHudlayer::doChangeFlipTextureStonCntMinus : GmHudlayer::doChangeFlipTextureStonCnt;
    std::vector<ActionPtr> turns;
    for (int left = std::min(up, down); left > 0; --left) {
        // One turn takes 0.2 seconds: flat, change, wide again. The last one has no change step.
        turns.push_back(sequence(scaleTo(kHalfTurn, 0, kRolledScale), left > 1 ? callWith(step) : nullptr,
                                 scaleTo(kHalfTurn, kRolledScale)));
    }
    return sequence(std::move(turns));
}

} // namespace

void BoardStoneCntUIReserve::Start()
{
    const Handle hud = MatchScreen();
    if (!hud || m_bSuperseded)
        return;
    const std::vector earlier = GetEarlierRolls();
    // A tap in a local match is counted twice, and the second count must not cut the first one's roll short.
    if (m_cOldCount == m_cNewCount && !earlier.empty())
        return;
    for (BoardStoneCntUIReserve* roll : earlier)
        roll->m_bSuperseded = true;

    hud.with(m_bMine ? &GmHudlayer::GetNodeMyUIStoneCnt : &GmHudlayer::GetNodeEnemyUIStoneCnt, m_DigitSprites,
             m_DigitFonts);
    // The steps count on from the digits on show, so the old count has to be there before they
    // run.
    ShowCount(m_cOldCount);
    RollDigits();
}

void BoardStoneCntUIReserve::RollDigits()
{
    for (size_t place = 0; place < std::min(m_DigitSprites.size(), m_DoneTimes.size()); ++place) {
        const Handle<Sprite>& letter = m_DigitSprites[place];
        // A roll that is cut off may have left the digit squeezed flat. This comes before the test
        // below, so a digit that does not change is restored too.
        if (letter && letter->actionCount() > 0)
            letter.stopActions().scale(kRolledScale);
        if (DigitOf(m_cOldCount, place) == DigitOf(m_cNewCount, place))
            continue;
        ActionPtr roll = Roll(DigitOf(m_cOldCount, place), DigitOf(m_cNewCount, place));
        // Three turns take 0.6 seconds, so the digit is written at 0.45, during the last squeeze,
        // which runs from 0.4 to 0.5.
        m_DoneTimes[place] = m_fElapsed + roll->duration() - kWriteAhead;
        letter.run(std::move(roll));
    }
}

std::vector<BoardStoneCntUIReserve*> BoardStoneCntUIReserve::GetEarlierRolls() const
{
    std::vector<BoardStoneCntUIReserve*> rolls;
    for (const auto& item : MatchBoard().m_Reserves) {
        // Items behind this one in the queue are newer, so the search stops here.
        if (item.get() == this)
            break;
        auto* roll = dynamic_cast<BoardStoneCntUIReserve*>(item.get());
        if (roll && roll->m_bMine == m_bMine)
            rolls.push_back(roll);
    }
    return rolls;
}

bool BoardStoneCntUIReserve::DontDoUpdate(float dt)
{
    // The result is held back until the digits are seen to, so one that falls due on the last
    // update is still written.
    const bool over = BoardReserve::DontDoUpdate(dt);
    for (size_t place = 0; place < m_DoneTimes.size() && !m_bSuperseded; ++place) {
        if (m_DoneTimes[place] != 0 && m_DoneTimes[place] < m_fElapsed) {
            // Zero marks the digit as done, so it is written once.
            m_DoneTimes[place] = 0;
            m_DigitFonts[place].text(std::to_string(DigitOf(m_cNewCount, place)));
        }
    }
    return over;
}

void BoardStoneCntUIReserve::End()
{
    if (!MatchScreen() || m_bSuperseded)
        return;
    ShowCount(m_cNewCount);
    logLine(m_bMine ? "Me : %d" : "Enemy : %d", m_cNewCount);
}

void BoardStoneCntUIReserve::ShowCount(int count) const
{
    MatchScreen().with(m_bMine ? &GmHudlayer::SetStoneCntMy : &GmHudlayer::SetStoneCntEnemy, count);
}
