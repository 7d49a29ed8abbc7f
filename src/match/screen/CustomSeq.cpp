/*
 * Runs steps of the tutorial, the computer's moves and replays after a delay. SetCustonEventDelay
 * makes an object for the wanted kind and adds it to m_CustomSeqs; UpdateCustomSeqs advances each
 * one every frame, fires it once when it is due and drops it. Most kinds act on the match screen
 * through a shared base that checks it is still there. The two parameters are plain integers, and
 * each kind reads them in its own way.
 */
#include "match/screen/CustomSeq.h"

#include "app/GmSceneManager.h"
#include "engine/core/Log.h"
#include "match/screen/GmHudlayer.h"

namespace {

using Lesson = GmHudlayer::EtutoReverciCheckType;

/// A sequence that has nothing to do once the screen has gone.
class ScreenSeq : public CustomSeq {
    // Final, so a kind built on this class can only supply Act and cannot get round the check for
    // the screen.
    void OnEvent() final
    {
        if (const Handle hud = MatchScreen())
            Act(*hud);
    }

    virtual void Act(GmHudlayer& hud) = 0;
};

// The watch and its ticking stop while the manager is open, so the talk costs the player no time.
class CustomSeqManagerOpen final : public ScreenSeq {
    void Act(GmHudlayer& hud) override
    {
        hud.PlayTutorialManager();
        hud.StopWatch();
        hud.StopClockSound();
    }
};

class CustomSeqManagerClose final : public ScreenSeq {
    void Act(GmHudlayer& hud) override { hud.StoptutorialManager(); }
};

class CustomSeqManagerSay final : public ScreenSeq {
    void Act(GmHudlayer& hud) override { hud.ChangetutorialManagerSay(m_nParam); }
};

class CustomSeqPanType final : public ScreenSeq {
    void Act(GmHudlayer& hud) override
    {
        const auto lesson = static_cast<Lesson>(m_nParam);
        switch (lesson) {
        case Lesson::None: hud.SetTutorialPanInit(); break;
        case Lesson::FlipOne: hud.SetTutorialPanA(); break;
        case Lesson::TwoLines: hud.SetTutorialPanB(); break;
        case Lesson::BestMove: hud.SetTutorialPanC(); break;
        }
        // The count is refreshed after the switch, so that it matches the stones just laid out.
        // The turn effect is on for every lesson and off for None.
        hud.RefreshBoardStoneCount();
        hud.SetMyTurnEffect(lesson != Lesson::None);
    }
};

class CustomSeqReverciCheck final : public ScreenSeq {
    void Act(GmHudlayer& hud) override { hud.SetTutorialReverciCheck(static_cast<Lesson>(m_nParam)); }
};

class CustomSeqTitle final : public ScreenSeq {
    // The parameters swap places here: the second is a flag, the first the number passed on.
    void Act(GmHudlayer& hud) override { hud.ShowTutorialTitle(m_nParam2 != 0, m_nParam); }
};

// Changing the scene needs no match screen, so this kind skips the check and fires even when the
// screen has gone.
class CustomSeqEndTutorial final : public CustomSeq {
    void OnEvent() override { GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby); }
};

class CustomSeqGuestEnemyReversi final : public ScreenSeq {
    void Act(GmHudlayer& hud) override
    {
        const auto color = static_cast<int8_t>(m_nParam);
        int8_t row = 0;
        int8_t col = 0;
        // Row and column count only when Computer returns true; otherwise no move is made.
        if (MatchBoard().Computer(color, row, col))
            hud.OnReversi(color, row, col);
    }
};

class CustomSeqReplayReversi final : public ScreenSeq {
    void Act(GmHudlayer& hud) override
    {
        int8_t row = 0;
        int8_t col = 0;
        // Plays one move for each event. Each pass has to fetch the next recorded move: with (9,
        // 1) followed by (3, 4), the first is logged and skipped and the second is played at once,
        // without another delay.
        while (GmClientModel::m_pInst->GetReplayPos(row, col)) {
            // A move off the board would hand no turn over, and the replay would stand still.
            if (CellPos{row, col}.IsOnBoard())
                return hud.OnReversi(static_cast<int8_t>(m_nParam), row, col);
            logLine("Skipped a replay's move at %d, %d", row, col);
        }
        // Reached only when no recorded move is left, even if the last ones were all skipped.
        hud.ReplayGameOver();
    }
};

// A new kind needs a case here. Without a default label a compiler can warn when one is left out,
// and a value that matches none gives null.
std::unique_ptr<CustomSeq> OfKind(ECustomDelaySeq seq)
{
    switch (seq) {
    case ECustomDelaySeq::ManagerOpen: return std::make_unique<CustomSeqManagerOpen>();
    case ECustomDelaySeq::ManagerClose: return std::make_unique<CustomSeqManagerClose>();
    case ECustomDelaySeq::ManagerSay: return std::make_unique<CustomSeqManagerSay>();
    case ECustomDelaySeq::PanType: return std::make_unique<CustomSeqPanType>();
    case ECustomDelaySeq::ReverciCheck: return std::make_unique<CustomSeqReverciCheck>();
    case ECustomDelaySeq::Title: return std::make_unique<CustomSeqTitle>();
    case ECustomDelaySeq::EndTutorial: return std::make_unique<CustomSeqEndTutorial>();
    case ECustomDelaySeq::GuestEnemyReversi: return std::make_unique<CustomSeqGuestEnemyReversi>();
    case ECustomDelaySeq::ReplayReversi: return std::make_unique<CustomSeqReplayReversi>();
    }
    return nullptr;
}

} // namespace

std::unique_ptr<CustomSeq> CustomSeq::Create(ECustomDelaySeq seq, float delay, int param, int param2)
{
    std::unique_ptr<CustomSeq> created = OfKind(seq);
    // The kinds have no constructors of their own, so delay and parameters are filled in here. An
    // unknown kind is passed on as null.
    if (created) {
        created->m_fDelay = delay;
        created->m_nParam = param;
        created->m_nParam2 = param2;
    }
    return created;
}

void GmHudlayer::SetCustonEventDelay(ECustomDelaySeq seq, float delay, int param, int param2)
{
    // A kind that could not be made is dropped here, so the queue holds no null and the update
    // need not test for one.
    if (auto created = CustomSeq::Create(seq, delay, param, param2))
        m_CustomSeqs.push_back(std::move(created));
}

void GmHudlayer::UpdateCustomSeqs(float dt)
{
    for (auto seq = m_CustomSeqs.begin(); seq != m_CustomSeqs.end();) {
        const bool due = (*seq)->DontDoUpdate(dt);
        // The event runs while its object is still in the queue and goes only afterwards. Steps
        // that fall due in the same frame fire in the order they were added.
        if (due)
            (*seq)->OnEvent();
        // erase returns the element after the removed one, so none is skipped.
        seq = due ? m_CustomSeqs.erase(seq) : std::next(seq);
    }
}
