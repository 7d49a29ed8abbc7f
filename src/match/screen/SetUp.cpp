/*
 * Builds the match screen and fills it for a match. OnInitGameData loads the forms, attaches the
 * layout as m_pIngameRoot and lets the Init steps look up and reset their widgets below it.
 * OnGameStart then reads the model and the board, so both must hold the match's players and
 * position before it is called. CreateStones and CloneStone copy their picture boxes from the
 * hidden m_pStoneTemplate, which InitBoard finds.
 */
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/OxLuaUIManager.h"
#include "framework/ui/UIJsonManager.h"
#include "match/screen/GmHudlayer.h"

// The layout is shared and keeps what the last match left in it, so every step also puts its widgets back to rest.

namespace {

constexpr float kCellSide = 90;
constexpr int kCornerZOrder = 1;

/// Puts a Lua form at the centre of `place`, in a holder of that name, instead of the last match's.
Handle<Sprite> attachForm(const Handle<Widget>& place, const char* formName, const char* holderName)
{
    GmWidgetUtil::RemoveNamed(place, holderName);
    Handle form(OxLuaUIManager::m_pInst->GetFormSprite(formName));
    place.add(Handle(Widget::create()).name(holderName).position(place.center()).add(form.position({})));
    return form;
}

} // namespace

void GmHudlayer::OnInitGameData()
{
    Random::seedFromClock();
    playMusic(Music::Match);
    addChild(m_pBoardLayer = Layer::create());
    addChild(m_pTopLayer = Layer::create());
    OxLuaUIManager::m_pInst->LoadLuaUIData({"uigamepan.lua", "ingamechar.lua"});
    m_pIngameRoot = AttachLayout(*m_pBoardLayer, EJSON_UI::Match, "eJson_Ingame");

    InitBoard();
    InitPlayers();
    InitManagers();
    InitEmoticons();
    InitFlashes();
    InitTurns();
    InitClock();
    InitMission();
    InitTutorial();
    // Looks below m_pMissionBack and switches the mission and jewel widgets, so the steps that set
    // those have to run earlier.
    InitSpectating();
    InitResult();

    OxLuaUIManager::m_pInst->LoadUseComplete();
    logLine("%s end", "OnInitGameData");
}

void GmHudlayer::InitBoard()
{
    const Handle center = find(m_pIngameRoot, "position");
    const Handle board = attachForm(center, "pan", "panWidget");
    m_pStoneBatch = find<Node>(board, "batchnode_pan");
    m_pStoneTemplate = find<OxUIPictureBox>(m_pStoneBatch, "hero").visible(false);
    // A single frame means that the sheet's frames are not in yet; a template that already has
    // more is left as it is.
    if (m_pStoneTemplate && m_pStoneTemplate->GetFrameCount() == 1)
        m_pStoneTemplate->AddBatchNodeFrame(Sheet::kStones);
    CreateParticleSystem(board);
    CreateStoneParticle(attachForm(center, "effform", "panEff"));

    m_pAttackEffect = find(center, "att_eff").visible(false);
    GmWidgetUtil::ShowWidgetChild(m_pAttackEffect, false);
}

void GmHudlayer::InitFlashes()
{
    m_pWhiteFlash = find(m_pIngameRoot, "white").visible(false);
    m_pWhiteBack = find(m_pIngameRoot, "white_back").visible(false);
    m_pBlackFlash = find(m_pIngameRoot, "black").visible(false);
    m_pVsBackground = find(m_pIngameRoot, "vs_background_dummy").visible(false);
}

void GmHudlayer::OnGameStart(bool redraw)
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    if (model.m_bObserver)
        ShowObserverUI(true);
    // Switches the observer's widgets too, so a replay needs no m_bObserver for its exit button.
    if (model.m_bReplay)
        ShowReplayUI(true);
    FillEmoticonBox();
    ShowTutorialTitle(false, -1);

    // Gives the playing stones their picture boxes; PointAtSolution, for one, shows no pointer
    // without them.
    CreateStones();
    DressPlayers(MatchBoard().GetMe(), MatchBoard().GetEnemy());
    SetMissionString();
    RefreshHaveJewelCnt();
    if (redraw)
        MatchBoard().UpdateImediate();
    if (model.m_bReplay)
        MatchBoard().SetAlphaAllStone();
}

void GmHudlayer::CreateStones()
{
    if (!m_pStoneTemplate)
        return;
    for (Stone* stone : MatchBoard().GetPlayingStones()) {
        const Handle box(m_pStoneTemplate->Clone());
        for (Node* child : m_pStoneTemplate->children())
            if (const auto* light = dynamic_cast<OxUIPictureBox*>(child))
                box.add(Handle(light->Clone()).visible(false));

        // Columns count from 1 at the left and rows from 1 at the top, while y grows upwards:
        // column 3 of the last row lies 180 to the right of the template and 0 above it.
        const Vec2 cell = {static_cast<float>(stone->m_cCol - 1), static_cast<float>(kBoardSize - stone->m_cRow)};
        stone->SetPictureBox(box.name("PanStoneIn64").position(m_pStoneTemplate.position() + cell * kCellSide));
        stone->AttachJewelEffect();
        m_pStoneBatch.add(box, stone->IsEdgeByEdge() ? kCornerZOrder : 0);
    }
}

Handle<OxUIPictureBox> GmHudlayer::CloneStone(int color) const
{
    // Without a template the chain below runs on an empty handle.
    const Handle stone(m_pStoneTemplate ? m_pStoneTemplate->Clone() : nullptr);
    stone.with(&Stone::DressForPlayers).with(&OxUIPictureBox::SetActiveFrame, Stone::GetRestFrame(color));
    return stone.position({}).visible(true);
}
