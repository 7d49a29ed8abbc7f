/*
 * Shows whose turn it is and how much of its time is left. NoticeTurn begins a turn: it resets the
 * turn clock, reserves the hints for the time after the running effects, and restarts the glow,
 * the turn text and the dial. UpdateGameTime then compares the clock with the second it last
 * showed, and on a new one it updates the digits, the countdown and, for a guest whose time is up,
 * the move. These steps share m_cTurn, m_fGameTime and m_fTurnLimit, so beginTurn sets them before
 * anything else runs.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "framework/ui/CustomActions.h"
#include "framework/ui/GmActoinUtil.h"
#include "match/effects/Cues.h"
#include "match/screen/GmHudlayer.h"

#include <cmath>

namespace {

using EType = BoardReserve::EType;

constexpr int kCountdownSeconds = 5;
constexpr int kRingTag = 1;
/// A scale at which nothing is left to see.
constexpr float kFlat = 0.001f;

/// The turn clock starts with the match clock's fraction, so that both pass whole seconds in the same frame.
void beginTurn(int8_t color, float limit)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    // At 83.4 on the match clock the turn clock starts at 0.4, and it reaches 1 when the other
    // reaches 84.
    model.m_fGameTime = model.m_fServerGameTime - std::trunc(model.m_fServerGameTime);
    model.m_fTurnLimit = limit;
    MatchBoard().m_cTurn = color;
}

/// Of the colour at the foot of the screen, even if that player is only being watched.
bool isMyTurn()
{
    return MatchBoard().m_cTurn == GmClientModel::m_pInst->m_cMyColor;
}

Handle<Widget> initCenterImage(const Node* root, const char* name)
{
    const bool korean = GmClientModel::m_pInst->GetLanguage() == Language::Korean;
    Handle image = find(root, name).visible(false);
    find(image, "kr").visible(korean);
    find(image, "eng").visible(!korean);
    return image;
}

void showCenterImage(const Handle<Widget>& image)
{
    // An earlier notice may still be fading, so its actions are stopped and opacity and scale are
    // put back first; the image is gone again after 1.7 seconds.
    GmActoinUtil::SetAppearScaleInOut(image.stopActions().opacity(kOpaque).scale(1.5f));
    image.visible(true).run(sequence(delay(1.5f), fadeOut(0.2f), hide()));
}

Handle<ProgressRing> ringOf(const Handle<Widget>& dial)
{
    Handle<Node> holder = findIfPresent(dial, "TimerWidget");
    if (!holder) {
        const Handle ring(ProgressRing::create("images/clock_a01.png"));
        holder = Widget::create();
        holder.name("TimerWidget")
            .position(dial.center())
            .add(ring.tag(kRingTag).with(&ProgressRing::setReversed, true));
        dial.add(holder);
    }
    return findByTag<ProgressRing>(holder, kRingTag);
}

ActionPtr fadeAllTo(float seconds, uint8_t opacity)
{
    return ActionRecurciveFadeTo::create(seconds, opacity);
}

/// The same in every language.
constexpr const char* kBonusMissionCaption = "Bonus Mission";

} // namespace

void GmHudlayer::InitTurns()
{
    m_pMyTurnGlow = find(m_pIngameRoot, "u_eff_point");
    m_pEnemyTurnGlow = find(m_pIngameRoot, "p_eff_point");
    find(m_pMyTurnGlow, "eff_on").visible(false);
    find(m_pEnemyTurnGlow, "eff_on").visible(false);
    m_pMyTurnTexts = {find(m_pIngameRoot, "1p_myturn"), find(m_pIngameRoot, "2p_myturn")};
    m_pEnemyTurnTexts = {find(m_pIngameRoot, "1p_yourturn"), find(m_pIngameRoot, "2p_yourturn")};
    StopTurnString();
    SetCaptions(m_pIngameRoot, {{"f_1myturn", Text::MyTurn},
                                {"f_2myturn", Text::MyTurn},
                                {"f_1yourturn", Text::OpponentTurn},
                                {"f_2yourturn", Text::OpponentTurn}});
    find<Label>(m_pIngameRoot, "f_bonusmission").text(kBonusMissionCaption);
    m_pOneMoreImage = initCenterImage(m_pIngameRoot, "onemore");
    m_pNoMoreImage = initCenterImage(m_pIngameRoot, "nomore");
}

void GmHudlayer::InitClock()
{
    m_pClockBack = find(m_pIngameRoot, "clock_back").visible(true);
    // The last match's ring goes with its holder; ringOf builds a new one at the next StartWatch.
    findIfPresent(m_pClockBack, "TimerWidget").remove();
    m_pTimeText = find<Label>(m_pClockBack, "time").text(kBlank);
    m_pCountdownFont = find<BitmapLabel>(m_pIngameRoot, "in_time").visible(false);
}

// Turn notices

void GmHudlayer::NoticeTurn(int8_t color, float limit)
{
    beginTurn(color, limit);
    m_bClockRunning = true;
    SetTimerString(std::to_string(static_cast<int>(limit)));

    const Board& board = MatchBoard();
    ReserveHints(std::max(board.GetReserveEndTimeByType(EType::StartRotate),
                          board.GetReserveEndTimeByType(EType::StartManager)));
    SetMyTurnEffect(isMyTurn());
    StartWatch();
    StopClockSound();
}

void GmHudlayer::NoticeOneMoreTurn(int8_t color, float limit)
{
    beginTurn(color, limit);
    m_bClockRunning = true;
    if (const BoardUser* mover = MatchBoard().FindBoardUser(color))
        mover->m_bMe ? SetCenterImageOneMore() : SetCenterImageNoMore();
    ReserveHints();
}

void GmHudlayer::SetCenterImageOneMore()
{
    showCenterImage(m_pOneMoreImage);
}

void GmHudlayer::SetCenterImageNoMore()
{
    showCenterImage(m_pNoMoreImage);
}

void GmHudlayer::ReserveHints(float notBefore)
{
    // isMyTurn would also hold for a player who is only being watched, so the model is asked
    // instead.
    if (!GmClientModel::m_pInst->IsPlayersTurn())
        return;
    Board& board = MatchBoard();
    const float at = std::max({notBefore, board.GetReserveEndTimeByType(EType::StoneChanger),
                               board.GetReserveEndTimeByType(EType::LineFull)});
    board.Reserve<BoardEnablePosShow>(at, at);
}

// The clock

void GmHudlayer::UpdateGameTime()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    m_nMatchSecond = static_cast<int32_t>(model.m_fServerGameTime);
    if (!m_bClockRunning || m_bGameEnded)
        return;
    const auto second = static_cast<int32_t>(model.m_fGameTime);
    // The new second is stored first, so ShowTurnSecond runs once for each change of second and
    // for everybody, guest or not. When the time is up it goes on returning 0, so a guest's move
    // is tried again each second while the turn and its clock last.
    if (std::exchange(m_nTurnSecond, second) != second && ShowTurnSecond() == 0 && model.m_bGuest && isMyTurn())
        return MoveForGuest();
    // With a limit of 20 this holds from second 16 on, one second after the digit 5 has appeared.
    if (isMyTurn() && model.m_fTurnLimit - static_cast<float>(m_nTurnSecond) < kCountdownSeconds)
        PlayClockSound();
}

int GmHudlayer::ShowTurnSecond()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    // Adding a half makes up for frames that come a little late: with a limit of 20 and a clock at
    // 15.02, 5.48 gives 5, where 4.98 would have given 4.
    const int left = std::max(0, static_cast<int>(std::floor(model.m_fTurnLimit - model.m_fGameTime + 0.5f)));
    SetTimerString(std::to_string(left));
    if (isMyTurn() && left >= 1 && left <= kCountdownSeconds)
        ShowCountdown(left);
    return left;
}

void GmHudlayer::MoveForGuest()
{
    const int8_t color = MatchBoard().m_cTurn;
    int8_t row = 0;
    int8_t col = 0;
    if (MatchBoard().Computer(color, row, col))
        OnReversi(color, row, col);
}

void GmHudlayer::ShowCountdown(int seconds)
{
    m_pCountdownFont.text(std::to_string(seconds)).stopActions().visible(true).opacity(0).scale(2);
    // The fades and the pause add up to one second, so a digit is gone when the next one comes.
    m_pCountdownFont.run(
        together(sequence(fadeIn(0.1f), delay(0.8f), fadeOut(0.1f)), sequence(scaleTo(0.2f, 2.4f), scaleTo(0.2f, 2))));
}

void GmHudlayer::StartWatch()
{
    // The ring fills once per second; a limit of 20.7 gives 20 rounds.
    const auto rounds = static_cast<int>(GmClientModel::m_pInst->m_fTurnLimit);
    const Handle ring = ringOf(m_pClockBack.visible(true)).stopActions().percent(0);
    ring.run(repeat(rounds, sequence(ProgressRing::fillTo(1, 100), ProgressRing::fillTo(0, 0))));
}

void GmHudlayer::PlayClockSound()
{
    // UpdateGameTime gets here on each call near the end of a turn, and the flag keeps the sound
    // from starting again until StopClockSound clears it.
    if (!std::exchange(m_bClockSoundOn, true))
        m_nClockSoundHandle = playSound(Sound::Clock);
}

void GmHudlayer::StopClockSound()
{
    m_bClockSoundOn = false;
    stopSound(std::exchange(m_nClockSoundHandle, kNoSound));
}

// Whose turn it is

void GmHudlayer::SetMyTurnEffect(bool mine)
{
    const BoardUser* me = MatchBoard().GetMe();
    const BoardUser* enemy = MatchBoard().GetEnemy();
    if (!me || !enemy)
        return;
    if (!mine)
        m_pCountdownFont.visible(false);
    // Must come before BlinkTurnGlow, which adds the new glows to the same list.
    StopAllTurnEffect();

    BlinkTurnGlow(mine ? m_pMyTurnGlow : m_pEnemyTurnGlow);
    const auto& texts = mine ? m_pMyTurnTexts : m_pEnemyTurnTexts;
    // Index 0 holds the text for the dark side and index 1 that for the light one.
    ShowTurnText(texts[(mine ? me : enemy)->m_cColor == CellValue::kLight]);
}

void GmHudlayer::BlinkTurnGlow(const Node* panel)
{
    const auto blink = [&](const char* name, ActionPtr round) {
        const Handle glow = find(panel, name).stopActions().visible(true).opacity(0);
        m_TurnEffects.push_back(glow.run(forever(std::move(round))));
    };
    // All three rounds last one second, so the glows stay in step: the second and third start to
    // light up after 0.4 and 0.7 seconds, and all fade out together in the last 0.1.
    blink("eff_on", sequence(fadeAllTo(0.3f, kOpaque), delay(0.6f), fadeAllTo(0.1f, 0)));
    blink("one", sequence(delay(0.4f), fadeAllTo(0.1f, kOpaque), delay(0.4f), fadeAllTo(0.1f, 0)));
    blink("two", sequence(delay(0.7f), fadeAllTo(0.1f, kOpaque), delay(0.1f), fadeAllTo(0.1f, 0)));
}

void GmHudlayer::StopAllTurnEffect()
{
    for (const Handle<Widget>& glow : std::exchange(m_TurnEffects, {}))
        glow.stopActions().run(fadeAllTo(0.1f, 0));
}

void GmHudlayer::ShowTurnText(const Handle<Widget>& text)
{
    const Handle previous = std::exchange(m_pShownTurnText, text);
    // If the same text comes up again, `text` is the same widget, and its stopActions below
    // cancels this fold before the text unfolds anew.
    previous.stopActions().run(together(scaleTo(0.5f, 1, kFlat), sequence(delay(0.25f), fadeOut(0.25f))));
    text.stopActions().visible(true).opacity(0);
    if (previous)
        text.scale(1, kFlat).run(together(scaleTo(0.5f, 1), sequence(delay(0.25f), fadeIn(0.25f))));
    else
        text.scale(1).run(fadeIn(0.25f));
}

void GmHudlayer::StopTurnString()
{
    for (const auto* texts : {&m_pMyTurnTexts, &m_pEnemyTurnTexts})
        for (const Handle<Widget>& text : *texts)
            text.visible(false).stopActions();
}
