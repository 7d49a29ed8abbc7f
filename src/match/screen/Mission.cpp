/*
 * Shows the match's mission line, its completion mark and the jewel counter. InitMission has to
 * run first, because it looks up the widgets that the other methods write to. The jewel total is
 * not kept here: each refresh adds up the local player's counters anew.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "engine/action/Actions.h"
#include "match/screen/GmHudlayer.h"

#include <numeric>

namespace {

constexpr int kGuestMission = 0;

} // namespace

void GmHudlayer::InitMission()
{
    const bool korean = GmClientModel::m_pInst->GetLanguage() == Language::Korean;
    m_pMissionBack = find(m_pIngameRoot, "mission_back").visible(true);
    m_pMissionText = find<Label>(m_pMissionBack, "f_mission").fontSize(korean ? 40 : 30).text(kBlank);
    m_pMissionComplete = find(m_pMissionBack, "complete").visible(false);

    m_pJewelBox = find(m_pIngameRoot, "get_box");
    find(m_pJewelBox, "eff_get").visible(false);
    m_pJewelCountFont = find<BitmapLabel>(m_pIngameRoot, "item_count").text("0");
}

void GmHudlayer::SetMissionString()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    const int mission = model.m_bGuest ? kGuestMission : MatchBoard().m_cMission;
    // The tutorial's own text wins over the numbered one. A number without a text leaves the label
    // as it was, which is blank after InitMission.
    if (model.m_bTutorial)
        m_pMissionText.text(Text::TutorialMission);
    else if (const std::string* text = CommonDataList::m_pInst->GetMissionString(mission))
        m_pMissionText.text(*text);
}

void GmHudlayer::ShowCompleteMission()
{
    playSound(Sound::MissionComplete);
    m_pMissionComplete.visible(true).scale(0.7f).run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

void GmHudlayer::RefreshHaveJewelCnt()
{
    if (const BoardUser* me = MatchBoard().GetMe())
        m_pJewelCountFont.text(std::to_string(std::reduce(me->m_nJewelCnt.begin(), me->m_nJewelCnt.end())));
}

void GmHudlayer::PlayActionEndFly()
{
    // Stopping the old run and going back to full size lets a second jewel that lands within the
    // 0.4 seconds start the burst afresh.
    const Handle burst = find(m_pJewelBox, "eff_get").visible(true).scale(1).stopActions();
    burst.run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 0.001f), hide()));
    RefreshHaveJewelCnt();
}
