/*
 * Shows the mark of a jewel hidden under an empty cell, and queues the effects when a stone is
 * placed on it. The mark hangs on the screen's effect layer rather than on the stone's picture
 * box, so it has to be detached separately.
 */
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/ui/GmActoinUtil.h"
#include "match/effects/Jewels.h"
#include "match/screen/GmHudlayer.h"

namespace {

/// It is counted at once, without a flight.
constexpr int8_t kRareJewel = 3;
constexpr Vec2 kGlintOffset = {0, -20};

} // namespace

void Stone::AttachJewelEffect()
{
    if (!m_pPictureBox || !MatchScreen() || m_cType != CellValue::kEmpty || !IsHaveJewel())
        return;
    // Removes an earlier mark first, so attaching twice does not leave two on the screen.
    DetachJewelEffect();
    m_pJewelEffect = OxUIPictureBox::create(Sheet::kJewels);
    GmActoinUtil::SetScaleRotateForMail(m_pJewelEffect.opacity(kJewelOpacity).position(GetPosition()));

    const Handle glints(ParticleSystem::create("images/eff_mi.plist", TextureCache::get("images/diamond.png")));
    m_pJewelEffect.add(glints.scale(0.5f).position(m_pJewelEffect.center() + kGlintOffset));
    MatchScreen()->m_pEffectBase.add(m_pJewelEffect);
}

void Stone::DetachJewelEffect()
{
    m_pJewelEffect.remove();
    m_pJewelEffect = nullptr;
}

void Stone::OnClickSuccess()
{
    if (!IsHaveJewel() || !MatchScreen())
        return;
    DetachJewelEffect();
    Board& board = MatchBoard();
    board.Reserve<BoardStoneJewelSlowUp>(0, 1.5f, GetWorldCenter(), 1.f, m_cJewel);
    // The slow-up effect is queued whoever took the jewel; what follows is for my own stones only,
    // so the cell's colour must be set before this call.
    if (m_cType != GmClientModel::m_pInst->m_cMyColor)
        return;
    if (m_cJewel == kRareJewel) {
        playSound(Sound::RareJewel);
        MatchScreen()->RefreshHaveJewelCnt();
        return;
    }
    const Handle box = MatchScreen()->m_pJewelBox;
    // Without a jewel box on the screen, the flight is aimed at the zero point.
    const Vec2 counter = box ? box->worldCenter() : Vec2{};
    board.Reserve<BoardFlyBezierJewelEffect>(0, 2, GetWorldCenter(), counter, m_cJewel);
    board.Reserve<BoardJewelEndFlyPosEffect>(1, 2, counter, 1.5f, m_cJewel);
}
