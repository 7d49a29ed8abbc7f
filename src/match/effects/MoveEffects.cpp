/*
 * Plays the separate parts of a move when their turn in the board's queue comes: landing flash,
 * arrow, turning stones, full lines and the flight of a corner stone. The items hold pointers to
 * stones and read position and colour only when they start. Most of them just set off actions on
 * nodes of the screen or the stones. The corner flight is the exception: it builds a node of its
 * own, changes its own end time, and queues the landing flash when it is over.
 */
#include "match/effects/MoveEffects.h"

#include "app/Sounds.h"
#include "app/services/GmSoundManager.h"
#include "framework/ui/CustomActions.h"
#include "match/screen/GmHudlayer.h"

namespace {

constexpr Vec2 kFlightStart = {554, 20};
constexpr Vec2 kFlightControl1 = {586, 325};
constexpr Vec2 kFlightControl2 = {358, 420};
constexpr float kFlightScale = 6;
constexpr float kSpinFps = 30;
constexpr int kSpinsInFlight = 2;
constexpr int kFlyTag = 7;
constexpr int kFlyZOrder = 7;
constexpr long kSlamVibrationMilliseconds = 500;
// Passed for a corner, where ChooseEffect decides before it looks at the count.
constexpr int kFlipCountUnknown = -1;

} // namespace

void BoardTouchEff::Start()
{
    if (!MatchScreen())
        return;
    playSound(m_pStone->IsEdgeByEdge() ? Sound::Slam : Sound::PlaceStone);
    MatchScreen()->StopEdgeTargetLoopEffect();
    MatchScreen()->PlayTouchEffect(m_pStone->GetPosition(), ChooseEffect());
}

// The order of the tests is the order of rank. A corner gives -1 even when it turns many stones, 5
// turned stones elsewhere give -2, and 4 give the mover's stone kind, or 0 if no player has that
// colour.
int BoardTouchEff::ChooseEffect() const
{
    if (m_pStone->IsEdgeByEdge())
        return TouchEffect::kCorner;
    if (m_nFlipCount >= kBigMoveStones)
        return TouchEffect::kBigMove;
    const BoardUser* mover = MatchBoard().FindBoardUser(m_pStone->m_cType);
    return mover ? mover->m_sStoneKind : 0;
}

void BoardArrowEffect::Start()
{
    if (!MatchScreen())
        return;
    playSound(Sound::Arrow);
    const Vec2 to = m_pTo->GetPosition();
    const Handle star = MatchScreen()->GetEffStarByNoneUse().position(m_pFrom->GetPosition()).visible(true);
    // The star is hidden after its run, not removed, so its frame and texture are set anew for
    // each arrow.
    star.with(&OxUIPictureBox::SetAnimation, true).with(&OxUIPictureBox::SetActiveFrame, 0u);
    star.with(&Sprite::setTexture, TextureCache::get("images/0_effect.png"));
    star.run(sequence(moveTo(kSeconds, to), hide())).run(ActionCustumFollowHide::create(kSeconds, to));
}

void BoardStoneChanger::Start()
{
    m_pStone->UpdateFlip();
    playSound(Sound::Flip);
}

void BoardStoneChanger::End()
{
    // Stopped by tag, so other actions of the picture go on. The scale is reset because a turn
    // that is cut short could leave the stone squeezed.
    m_pStone->m_pPictureBox.stopAction(Stone::kFlipActionTag).scale(1);
}

void BoardLineFullEffect::Start()
{
    std::vector<Stone*> line;
    // The line is looked up again here, so what lights up is the board as it stands now, not as it
    // was when the item was queued.
    if (MatchBoard().IsCurrentEndLineFull(m_nRow, m_nCol, line))
        playSound(Sound::LineFull);
    for (Stone* stone : line)
        stone->PlayLineFullEffect();
}

void BoardFlipRoundEffect::Start()
{
    Board::ShowRandomLightEff(m_Stones);
}

void BoardEdgeByEdgeWhiteBackEffect::Start()
{
    constexpr float kFade = 1.f / 6;
    // Two flashes of 1/6 up and 1/6 down take about 0.67 seconds. They run on the screen's node,
    // so they can outlast this item.
    if (const Handle screen = MatchScreen())
        screen->m_pWhiteBack.opacity(0).visible(true).run(
            sequence(repeat(2, sequence(fadeTo(kFade, 128), fadeOut(kFade))), hide()));
}

void BoardEdgeByEdgeEffect::Start()
{
    const Handle screen = MatchScreen();
    if (!screen || !m_pStone->m_pPictureBox)
        return;
    playSound(Sound::CornerFlight);
    // Uses the planned length, so it has to come before m_fEndTime is overwritten below.
    screen->PlayBlackEff(m_fEndTime - m_fStartTime);
    m_pStone->UpdateFlip();
    m_pStone->Show(false);

    const Handle clone = MakeSpinningClone();
    const float seconds = kSpinsInFlight * clone->GetPlayTime();
    // The end follows the spin, so that End comes as the copy lands: a play time of 0.6 gives a
    // flight of 1.2 seconds, whatever end was asked for.
    m_fEndTime = m_fStartTime + seconds;
    clone.position(kFlightStart).run(bezierTo(seconds, kFlightControl1, kFlightControl2, m_pStone->GetWorldCenter()));
    clone.scale(kFlightScale).run(scaleTo(seconds, 1));

    m_pFlyWidget = Widget::create();
    screen->m_pIngameRoot.add(m_pFlyWidget.name("EdgeEdgeFlyWidget").tag(kFlyTag).add(clone), kFlyZOrder);
}

Handle<OxUIPictureBox> BoardEdgeByEdgeEffect::MakeSpinningClone() const
{
    const Handle clone(m_pStone->m_pPictureBox->Clone());
    Stone::StartFlip(*clone, m_pStone->m_cType);
    clone->m_nPlayType = OxUIPictureBox::PlayType::Loop;
    clone->m_fFps = kSpinFps;
    // Start has already hidden the stone itself, so the copy is shown explicitly.
    return clone.visible(true);
}

void BoardEdgeByEdgeEffect::End()
{
    const Handle screen = MatchScreen();
    if (!screen)
        return;
    // The real stone is brought up to date before the flying copy is taken away.
    m_pStone->UpdateImediate();
    m_pFlyWidget.remove();
    // The timeline queues no landing flash for a corner; it is queued here, at the moment of the
    // slam.
    MatchBoard().Reserve<BoardTouchEff>(0, BoardTouchEff::kSeconds, m_pStone, kFlipCountUnknown);
    screen->ShakeBoard(0, 10);
    // An earlier fade is stopped first, or its hide() could cut this flash short.
    screen->m_pWhiteFlash.stopActions().opacity(kOpaque).visible(true).run(sequence(fadeOut(1), hide()));
    if (!GmClientModel::m_pInst->IsOnlooker())
        GmSoundManager::m_pInst->PlayVibrate(kSlamVibrationMilliseconds);
}
