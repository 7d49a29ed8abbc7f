/*
 * Carries the match screen from its creation through each frame to its exit. The frame step moves
 * both clocks on before anything that reads them, then runs the board's effects, the interface and
 * the delayed calls. Leaving stops the sounds and pending calls, and resets the shared layout only
 * while this screen is still the published one.
 */
#include "match/screen/GmHudlayer.h"

#include "engine/scene/Scheduler.h"
#include "framework/ui/OxLuaUIManager.h"
#include "lobby/popups/GmUINetworkOut.h"

bool GmHudlayer::init()
{
    setTouchEnabled(true);
    Publish();
    OnInitGameData();
    return Layer::init();
}

void GmHudlayer::onEnter()
{
    Layer::onEnter();
    InitOutNetwork();
    scheduleUpdate();
}

void GmHudlayer::onExit()
{
    unscheduleUpdate();
    // The scheduler is shared, so a replay's speed would otherwise carry over to the screens that
    // follow.
    Scheduler::shared().setTimeScale(1);
    StopClockSound();
    ShowOutNetwork(false, true);
    ClearCustomSeq();
    RemoveMessageBox();
    // If the next match has begun already, the board and the layout are its own.
    if (m_pInst == this) {
        ShowEmoticonBox(false);
        m_pEmoticonBox.stopActions().position(m_vEmoticonBoxPos);
        RestManagers();
        // Removes them one at a time until the search comes back empty, as several icons can have
        // the same name.
        while (const Handle icon = findIfPresent(m_pIngameRoot, "abilitys")) // The layout outlives these players.
            icon.remove();
        MatchBoard().ClearStones();
        MatchBoard().ClearBoardUser();
    }
    Withdraw();
    Layer::onExit();
}

void GmHudlayer::InitOutNetwork()
{
    GmUINetworkOut::AddTo(*this);
}

void GmHudlayer::ShowOutNetwork(bool show, bool remove)
{
    GmUINetworkOut::ShowOn(*this, show, remove);
}

void GmHudlayer::UpdateCustom(float dt)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    model.m_fServerGameTime += dt;
    model.m_fGameTime += dt;
    UpdateGameTime();
    if (m_bResultCounting)
        UpdateResultTime(dt);
    MatchBoard().Update(dt);
    OxLuaUIManager::m_pInst->Update(dt);
    UpdateCustomSeqs(dt);
}
