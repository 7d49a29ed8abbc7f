/*
 * Draws a cell from its value and its hint flag. UpdateImediate resets the box to a resting state,
 * and UpdateFlip and UpdateEnablePlace build on that state. The remaining methods run passing
 * effects on the box or its named children, without changing the cell's value.
 */
#include "app/services/GmLuaRegister.h"
#include "engine/action/Actions.h"
#include "match/board/StoneEventHandler.h"
#include "match/screen/GmHudlayer.h"

namespace {

constexpr uint8_t kHintOpacity = 60;
constexpr Color kFlipWarning = {255, 0, 128};

} // namespace

void Stone::SetPictureBox(OxUIPictureBox* box)
{
    // The old box and jewel mark leave the screen before the handle is overwritten, while they can
    // still be reached through it.
    RemoveViews();
    m_pPictureBox = box;
    m_pPictureBox.with(&Stone::DressForPlayers);
}

void Stone::RemoveViews()
{
    DetachJewelEffect();
    m_pPictureBox.remove();
    m_pPictureBox = nullptr;
}

void Stone::UpdateImediate()
{
    if (!m_pPictureBox)
        return;
    // The handler is given the cell's place, so m_cRow and m_cCol must be set before the first
    // update.
    if (!m_pPictureBox->HasEventHandler())
        m_pPictureBox->SetEventHandler(std::make_unique<StoneEventHandler>(m_cRow, m_cCol));
    UpdateStoneTypePic();
    findIfPresent(m_pPictureBox, "eff_hint").visible(false);
    // An empty cell is invisible but touchable, an occupied one the reverse. Opacity and scale are
    // reset too, which undoes what a hint, a fade or an interrupted pulse left behind.
    m_pPictureBox.visible(IsColor(m_cType)).touchable(!IsColor(m_cType)).opacity(kOpaque).scale(1);
}

void Stone::UpdateStoneTypePic()
{
    m_pPictureBox.with(&OxUIPictureBox::SetAnimation, false);
    if (IsColor(m_cType))
        m_pPictureBox.with(&OxUIPictureBox::SetActiveFrame, GetRestFrame(m_cType));
    else
        Show(false);
}

void Stone::UpdateFlip()
{
    // m_cType must already hold the new colour: the flip runs towards it from the opposite one.
    UpdateImediate();
    if (!m_pPictureBox || !IsColor(m_cType))
        return;
    OxUIPictureBox& box = *m_pPictureBox;
    StartFlip(box, m_cType);
    const float half = box.GetPlayTime() / 2;
    box.stopAction(kFlipActionTag);
    // The pulse doubles the size over the first half of the flip and halves it over the second, so
    // it ends at the scale of 1 it began with.
    box.run(sequence(scaleBy(half, 2), scaleBy(half, 0.5f)), kFlipActionTag);
}

void Stone::StartFlip(OxUIPictureBox& box, int toColor)
{
    // Towards dark, the box starts at frame 21 and plays in reverse; towards light, it starts at 0
    // and plays forward.
    box.SetActiveFrame(GetRestFrame(Board::GetOtherType(toColor)));
    box.m_bReverse = toColor == CellValue::kDark;
    box.m_nPlayType = OxUIPictureBox::PlayType::Once;
    box.m_fFps = GmLuaRegister::m_pInst->m_fReversiFlipFps;
    box.SetAnimation(true);
}

void Stone::UpdateEnablePlace()
{
    const bool empty = m_cType == CellValue::kEmpty;
    // A hint dims the jewel mark from 128 to 60, so that the hinted stone shows along with it.
    if (empty)
        m_pJewelEffect.opacity(m_bEnablePlace ? kHintOpacity : kJewelOpacity);
    findIfPresent(m_pPictureBox, "eff_hint").visible(m_bEnablePlace);
    if (m_bEnablePlace) {
        // The hint is a faint stone in the colour to move, not in the cell's own value, which is
        // empty.
        m_pPictureBox.with(&OxUIPictureBox::SetActiveFrame, GetRestFrame(MatchBoard().m_cTurn));
        m_pPictureBox.visible(true).opacity(kHintOpacity);
    } else if (empty) {
        Show(false);
    } else {
        // An occupied cell is made opaque again, so hiding the hints never hides a stone.
        m_pPictureBox.visible(true).opacity(kOpaque);
    }
}

void Stone::ShowChild(bool show)
{
    if (m_pPictureBox)
        for (Node* child : m_pPictureBox->children())
            child->setVisible(show);
}

void Stone::ActionFadeOutAllStone(float seconds)
{
    ShowChild(false);
    RunAction(sequence(fadeOut(seconds), hide()));
}

void Stone::PlayLineFullEffect()
{
    // The wreath stays turned, so a stone that is lit again glows without spinning again.
    const Handle wreath = findIfPresent(m_pPictureBox, "eff_linefull").stopActions();
    // The second turn has the same target as the first, so it serves as a one-second hold before
    // the fade; the whole effect lasts 2.2 seconds.
    wreath.visible(true).opacity(kOpaque).run(sequence(rotateTo(1, 720), rotateTo(1, 720), fadeOut(0.2f), hide()));
}

void Stone::PlayRandomLightEffect()
{
    const Handle comets = findIfPresent(m_pPictureBox, "eff_round").stopActions();
    comets.visible(true).opacity(kOpaque).run(sequence(rotateBy(1, 360), hide()));
}

void Stone::PlayTintEffectForFlipBegin()
{
    if (!m_pPictureBox)
        return;
    const Color own = m_pPictureBox->color();
    // Two rounds of 0.15 and 0.08 seconds take 0.46 seconds, and each ends on the colour the box
    // had at the call.
    RunAction(repeat(2, sequence(tintTo(0.15f, kFlipWarning), tintTo(0.08f, own))));
}
