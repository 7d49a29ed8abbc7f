/*
 * Carries out a move on the board and starts its effects. OnReversi drops moves with no stone or
 * colour to match, PlaceStone credits the jewel and works out the flips, and PlayMove queues their
 * display. In a replay or guest match HandOverTurn then recounts, picks who moves next or ends the
 * game, and schedules the next move as a delayed event. The remaining methods build and run the
 * widgets that the effects draw with.
 */
#include "app/services/GmLuaRegister.h"
#include "engine/action/Keyframes.h"
#include "engine/core/Random.h"
#include "framework/text/Format.h"
#include "framework/ui/CustomActions.h"
#include "match/effects/MoveEffects.h"
#include "match/effects/MoveTimeline.h"
#include "match/screen/GmHudlayer.h"

namespace {

/// One for each direction.
constexpr int kStarCount = 8;
constexpr int kStarZOrder = 100;
constexpr int kEmitterTag = 1;
constexpr int kEmitterBatchTag = 1000;
constexpr int kEmitterZOrder = 10;
constexpr Vec2 kBoardCenter = {360, 360};
/// The layout draws the flashes this far off the centre of "att_eff", the other way.
constexpr Vec2 kFlashOffset = {10, 10};

// The pace of the local modes, in seconds.
constexpr float kTurnLimit = 15;
constexpr float kExtraTurnLimit = 10;
constexpr float kReplayPace = 3;
constexpr float kCornerShow = 9;
constexpr float kShortestThought = 2;
constexpr int kThoughtSpreadHundredths = 300;

float computersThought()
{
    // The draw is in whole hundredths and becomes a float before the division, so the fraction
    // survives: a draw of 150 gives 3.5 seconds.
    return kShortestThought + static_cast<float>(Random::below(kThoughtSpreadHundredths)) / 100;
}

std::string flashName(int effect)
{
    if (effect == TouchEffect::kBigMove)
        return "b_att_eff";
    if (effect == TouchEffect::kCorner)
        return "a_att_eff";
    // Effects count from 0 and the layout's animations from 1, so effect 2 plays "3b_att_eff".
    return format("%db_att_eff", CheckedRange("touch effect", effect, 0, kStoneKindCount - 1, 0) + 1);
}

} // namespace

void GmHudlayer::OnReversi(int8_t color, int8_t row, int8_t col)
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    Stone* stone = MatchBoard().GetStone(row, col);
    if (!stone || !IsColor(color))
        return logLine("Ignored a move of colour %d at %d, %d", color, row, col);
    if (model.m_bTutorial)
        CheckTutorialMove(row, col);
    PlaceStone(*stone, color);
    if (model.m_bReplay || model.m_bGuest)
        HandOverTurn(color, stone->IsEdgeByEdge());
}

void GmHudlayer::PlaceStone(Stone& stone, int8_t color)
{
    Board& board = MatchBoard();
    const bool mine = board.GetMe() && board.GetMe()->m_cColor == color;
    // Jewel kinds count from 1 and the counters from 0: a jewel of kind 2 raises m_nJewelCnt[1].
    // Either player can be the mover here, not just the local one.
    if (BoardUser* mover = board.FindBoardUser(color); mover && stone.IsHaveJewel())
        ++mover->m_nJewelCnt[stone.m_cJewel - 1];
    if (mine)
        board.HideEnablePlace();

    // The flips are worked out for board.m_cTurn while the stone takes the colour passed in, so
    // the two have to agree when a move arrives.
    if (BoardFlipInfo flips; board.LegalMove(stone.m_cRow, stone.m_cCol, board.m_cTurn, true, &flips)) {
        stone.m_cType = color;
        PlayMove(stone, flips, mine);
    }
    stone.OnClickSuccess();
}

void GmHudlayer::PlayMove(Stone& stone, const BoardFlipInfo& flips, bool mine)
{
    // In a replay the loop effect returns at once, so an edge stone then gets neither that effect
    // nor the immediate redraw here.
    if (stone.IsEdgeByEdge())
        PlayEdgeTargetLoopEffect(stone.GetPosition());
    else
        stone.UpdateImediate();

    const MoveTimeline::Setting setting = {.mine = mine,
                                           .replay = GmClientModel::m_pInst->m_bReplay,
                                           .flipFps = GmLuaRegister::m_pInst->m_fReversiFlipFps};
    const bool commented = MoveTimeline(MatchBoard(), stone, flips, setting).Queue();
    // Queue tells whether the timeline already holds a comment on this move; a joke is for the
    // local player's moves that got none.
    if (mine && !commented)
        PlayJoke();
}

/// Does for a replay or a guest match what the server does for the others.
void GmHudlayer::HandOverTurn(int8_t mover, bool corner)
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    const int8_t other = Board::GetOtherType(mover);
    // The opponent is tested first, and the mover just when the opponent has to pass. If dark
    // moves and light cannot, dark goes on with 10 seconds instead of 15; if dark cannot either,
    // the game is over. The recount comes between the two tests so that the stone counts are up to
    // date on both paths.
    const bool passes = CheckForfeit(other);
    RefreshBoardStoneCount();
    if (passes && CheckForfeit(mover))
        return model.m_bReplay ? ReplayGameOver() : GuestGameOver();

    const int8_t next = passes ? mover : other;
    if (passes)
        NoticeOneMoreTurn(next, kExtraTurnLimit);
    else
        NoticeTurn(next, kTurnLimit);

    const float cornerShow = corner ? kCornerShow : 0;
    // A replay goes on after 3 seconds, or 12 after a corner. In a guest match just the computer's
    // move is scheduled, and the corner's 9 seconds are left out when it moves again after a pass.
    // Nothing is scheduled for the local player's own turn.
    if (model.m_bReplay)
        SetCustonEventDelay(ECustomDelaySeq::ReplayReversi, kReplayPace + cornerShow, next);
    else if (next != model.m_cMyColor)
        SetCustonEventDelay(ECustomDelaySeq::GuestEnemyReversi, computersThought() + (passes ? 0 : cornerShow), next);
}

// What the effects draw with

/// An emitter of stars over the stones, at rest.
void GmHudlayer::CreateParticleSystem(const Handle<Node>& board)
{
    m_pStoneParticle = ParticleSystem::create("images/eff_stars.plist", TextureCache::get("images/stars.png"));
    m_pStoneParticleBatch = Widget::create();
    m_pStoneParticleBatch.add(m_pStoneParticle.tag(kEmitterTag).with(&ParticleSystem::stop));
    board.add(m_pStoneParticleBatch.tag(kEmitterBatchTag), kEmitterZOrder);
}

void GmHudlayer::CreateStoneParticle(Node* form)
{
    m_pEffectBase = find<Node>(form, "effectbase");
    const Handle star = find<OxUIPictureBox>(m_pEffectBase, "star").visible(false);
    // Emptied first, so that a new form does not keep handles to the stars of the last one. A form
    // without a "star" leaves the pool empty.
    m_EffectStars.clear();
    for (int i = 0; star && i < kStarCount; ++i)
        m_pEffectBase.add(m_EffectStars.emplace_back(star->Clone()), kStarZOrder);
}

Handle<OxUIPictureBox> GmHudlayer::GetEffStarByNoneUse() const
{
    // Visibility is the sole mark of use: whoever takes a star has to show it, and hide it
    // afterwards to give it back. The result is empty while all the stars are showing.
    const auto idle = std::ranges::find_if(m_EffectStars, [](const auto& star) { return !star.isVisible(); });
    return idle != m_EffectStars.end() ? *idle : nullptr;
}

void GmHudlayer::PlayTouchEffect(Vec2 position, int effect)
{
    // Board positions become offsets from the centre, and the extra 10 makes up for the layout: a
    // stone at (360, 360) puts the effect at (10, 10).
    m_pAttackEffect.visible(true).position(position - kBoardCenter + kFlashOffset);
    m_pIngameRoot.with(&Panel::playAnimation, flashName(effect));
}

void GmHudlayer::PlayEdgeTargetLoopEffect(Vec2 position)
{
    if (!m_pIngameRoot || GmClientModel::m_pInst->m_bReplay)
        return;
    m_pAttackEffect.visible(true).position(position - kBoardCenter);
    // Kept so that StopEdgeTargetLoopEffect can reach the running action later and clear its loop
    // flag.
    m_pEdgeLoopAction = m_pIngameRoot->playAnimation("target");
}

void GmHudlayer::StopEdgeTargetLoopEffect()
{
    if (m_pEdgeLoopAction)
        m_pEdgeLoopAction->loop = false;
}

void GmHudlayer::PlayBlackEff(float seconds)
{
    // A flash may still be fading when the next one comes, so the old actions stop and the opacity
    // is restored before the new fade.
    m_pBlackFlash.stopActions().opacity(kOpaque).visible(true).run(sequence(fadeOut(seconds), hide()));
}

void GmHudlayer::ShakeBoard(float strengthX, float strengthY)
{
    // The parent is shaken, not the batch, so whatever else hangs under that parent moves along
    // with the stones.
    m_pStoneBatch.parent().run(FxShake::actionWithDuration(0.3f, strengthX, strengthY));
}
