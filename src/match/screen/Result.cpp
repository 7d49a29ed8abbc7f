/*
 * Shows how a match ended and leads the player out of it. InitResult builds the hidden layout;
 * ShowResultPop slides its panels in and fills in outcome, scores, rewards and badges. ShowScores
 * starts a count-up, which UpdateResultTime moves on until it is over. From there touchResultPop
 * leads to the replay title, the award choice or HideResultPop, which slides the panels out and
 * reserves the packet for leaving the room.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/popups/GmUIChoicePop.h"
#include "lobby/popups/GmUIGiftDirect.h"
#include "match/effects/Cues.h"
#include "match/screen/GmHudlayer.h"

namespace {

constexpr Vec2 kScorePanelPlace = {360, 863};
constexpr Vec2 kRewardPanelPlace = {360, 474};
/// The panels come from this far below, and go back there.
constexpr Vec2 kSlide = {0, -1120};
constexpr float kSlideSeconds = 0.5f;

/// Among a player's jewel counters.
constexpr size_t kDiaJewel = 1;
constexpr float kSpinFps = 30;
constexpr const char* kStoneCount = "__ResultScoreBM";
constexpr const char* kStoneFigure = "__StoneClone";

constexpr const char* kConfetti = "WinParticleWidget";
constexpr int kConfettiZOrder = 10;
constexpr int kConfettiBatchTag = 199;
constexpr int kConfettiKinds = 3;
/// Each kind has this tag plus its number.
constexpr int kConfettiTagBase = 100;
constexpr Vec2 kConfettiSource = {360, 1380};
/// Seconds, so that it is in full flow from the start.
constexpr int kConfettiHeadStart = 20;

const GameResult& gameResult()
{
    return GmClientModel::m_pInst->m_GameResult;
}

void showStoneFigure(const Handle<Widget>& badge, const BoardUser& user, const OxUIPictureBox* stoneTemplate)
{
    // Comes before the check for a template, so that an old figure is gone even when no new one
    // can be made.
    GmWidgetUtil::RemoveNamed(badge, kStoneFigure);
    if (!stoneTemplate)
        return;
    std::vector<int> frames;
    Stone::GetSameStonePictureBoxFrames(frames, Stone::GetSkinIndex(user), user.m_cColor);

    const Handle stone(stoneTemplate->Clone());
    stone->SetAnimationRange(std::move(frames));
    stone->SetActiveFrame(0);
    // The local player's stone spins through the later half of the flip frames; the opponent's
    // rests on the first frame of its own set.
    if (user.m_bMe) {
        stone->m_fFps = kSpinFps;
        stone->m_nFlipBegin = Stone::kFlipFrames / 2;
        stone->m_nFlipEnd = Stone::kLastFlipFrame;
        stone->SetAnimation(true);
    }
    // The name sits on a wrapping widget, so that RemoveNamed takes the stone away together with
    // it next time.
    badge.add(Handle(Widget::create()).name(kStoneFigure).add(stone.position({}).visible(true)));
}

} // namespace

void GmHudlayer::InitResult()
{
    // Must come first: the panels, the confetti and the save popup are all attached to this root
    // or looked up in it.
    m_pGameSetRoot = AttachLayout(*m_pTopLayer, EJSON_UI::MatchResult, "eJson_GameSet").visible(false);
    m_pScorePanel = find(m_pGameSetRoot, "back_01");
    m_pRewardPanel = find(m_pGameSetRoot, "back_02");
    SetCaptions(m_pScorePanel, {{"f_score", Text::ResultScore}});
    SetCaptions(m_pRewardPanel, {
                                    {"f_result", Text::ResultHeading},
                                    {"f_reward", Text::ResultReward},
                                    {"f_save", Text::ResultSaveReplay},
                                    {"f_check", Text::Ok},
                                });
    m_pResultOkButton = find<Button>(m_pRewardPanel, "ok").pressedAction();
    m_pResultSaveButton = find<Button>(m_pRewardPanel, "replay_save").pressedAction();
    // The constants that index m_pResultTexts have to follow the order of this list.
    m_pResultTexts = {find<Label>(m_pRewardPanel, "f_lv_point").shadow(), find<Label>(m_pScorePanel, "f_rank_score"),
                      find<Label>(m_pScorePanel, "f_game_score"), find<BitmapLabel>(m_pScorePanel, "score")};
    m_pResultCountText = find<Label>(m_pRewardPanel, "f_coin_number").shadow();
    InitWinParticles();
    InitReplaySave();
}

void GmHudlayer::InitWinParticles()
{
    GmWidgetUtil::RemoveNamed(m_pGameSetRoot, kConfetti);
    m_pWinParticles = Handle(Widget::create()).name("WinParticleBatch").tag(kConfettiBatchTag);
    m_pGameSetRoot.add(Handle(Widget::create()).name(kConfetti).add(m_pWinParticles), kConfettiZOrder);
}

void GmHudlayer::PlayWinParticle()
{
    const Texture* texture = TextureCache::get("images/party.png");
    for (int kind = 0; kind < kConfettiKinds; ++kind) {
        // Emitters stay attached after a win, so one that is already there is left running instead
        // of being doubled.
        if (findByTag(m_pWinParticles, kConfettiTagBase + kind))
            continue;
        const Handle confetti(ParticleSystem::create(format("images/party%d.plist", kind), texture));
        m_pWinParticles.add(confetti.tag(kConfettiTagBase + kind).position(kConfettiSource));
        for (int second = 0; second < kConfettiHeadStart; ++second)
            confetti.with(&ParticleSystem::update, 1.f);
    }
}

void GmHudlayer::ShowResultPop(int8_t winner)
{
    ShowEmoticonBox(false);
    if (!m_pGameSetRoot)
        return;
    // Each result gets a fresh message box, which HideResultPop takes away again.
    InitMessagebox();
    m_pGameSetRoot.visible(true);
    for (const auto& button : {m_pResultOkButton, m_pResultSaveButton})
        button.bright(true).tappable(true, this, &GmHudlayer::touchResultPop);
    GmActoinUtil::SetAppeartoCurrentBackOut(kSlide, kSlideSeconds, m_pScorePanel.position(kScorePanelPlace));
    GmActoinUtil::SetAppeartoCurrentBackOut(kSlide, kSlideSeconds, m_pRewardPanel.position(kRewardPanelPlace));

    Board& board = MatchBoard();
    const bool draw = winner == kDraw;
    // A draw has no winner to look up, so the local player takes the "win" badge's place and the
    // opponent the "lose" one.
    const BoardUser* first = draw ? board.GetMe() : board.FindBoardUser(winner);
    const BoardUser* second = draw ? board.GetEnemy() : board.FindBoardUser(Board::GetOtherType(winner));
    const bool won = !draw && first && first->m_bMe;
    // Called ahead of the check below, so the outcome is shown even if no user has the winner's
    // colour; that case counts as lost.
    ShowOutcome(draw, won);
    if (!draw && !first)
        return; // A winner that nobody is: there is nothing more to tell.
    ShowScores();
    // Nothing is passed unless the local player won, and ShowRewards then shows no jewels and no
    // gift box.
    ShowRewards(won ? first : nullptr);
    ShowResultBadge("win", first, draw);
    ShowResultBadge("lose", second, draw);
    // A perfect game is a win by the local player that leaves the opponent without a single stone.
    find(m_pGameSetRoot, "win_badge/perfectgame").visible(won && second && second->m_nStoneCnt == 0);
}

void GmHudlayer::ShowOutcome(bool draw, bool won)
{
    const bool lost = !draw && !won;
    find(m_pScorePanel, "win").visible(won);
    find(m_pScorePanel, "lose").visible(lost);
    find(m_pScorePanel, "draw").visible(draw);
    // One turn takes 30 seconds. The old rotation is stopped first, or a second showing would add
    // another on top and spin the light faster.
    find(m_pScorePanel, "win_light").visible(won).stopActions().run(forever(rotateBy(30, 360)));
    if (won) {
        PlayWinParticle();
        playSound(Sound::Win);
    } else if (lost) {
        // The handle is kept so that HideResultPop can cut the sound short when the player leaves
        // early.
        m_nResultSoundHandle = playSound(Sound::Lose);
        stopMusic();
    }
}

void GmHudlayer::ShowScores()
{
    const GameResult& result = gameResult();
    find(m_pScorePanel, "best_score").visible(result.m_cResultR != 0);
    const char* plus = result.m_nResultScore < 0 ? "" : "+";
    // Stays blank until the first UpdateResultTime writes the running league score.
    m_pResultTexts[kLeagueScoreText].text(kBlank);
    m_pResultTexts[kGameScoreText].text(Common::FormatComma(result.m_nResultP));
    m_pResultTexts[kScoreChangeText].text(plus + Common::FormatComma(result.m_nResultScore));
    // Replaces any earlier count-up, so each result starts counting from the league score the
    // player has now.
    m_ResultCountUp = {GmClientModel::m_pInst->m_MyInfo.m_nLeagueScore, result};
    m_bResultCounting = true;
}

void GmHudlayer::ShowRewards(const BoardUser* meAsWinner)
{
    // The gift box takes three things together: the local player won, is not a guest, and the
    // result names a mission.
    const bool missionGift =
        meAsWinner && !GmClientModel::m_pInst->m_bGuest && gameResult().m_cResultMission != kNoMission;
    const auto show = [this](const char* name, int amount) {
        find<Label>(m_pRewardPanel, name).shadow().text(std::to_string(amount));
    };
    m_pResultCountText.text("0");
    m_pResultTexts[kExperienceText].text(std::to_string(gameResult().m_nResultB));
    // This is the counter that PlaceStone raises for jewels of kind 2. A player who did not win
    // sees 0, whatever was collected.
    show("f_dia_number", meAsWinner ? meAsWinner->m_nJewelCnt[kDiaJewel] : 0);
    show("f_gat_box", missionGift ? 1 : 0);
}

void GmHudlayer::ShowResultBadge(const std::string& side, const BoardUser* user, bool draw)
{
    // A side without a user has its whole badge hidden, so what is inside can be left as it was.
    const auto badge = find(m_pGameSetRoot, side + "_badge").visible(user != nullptr);
    if (!user)
        return;
    find(badge, side).visible(!draw);
    find(badge, "draw").visible(draw);
    find(badge, "select_" + side).visible(user->m_bMe);
    find<Label>(badge, "f_" + side + "_nic").text(GetShownName(*user));
    // The count label is made anew, since its font depends on the user's colour. The number has at
    // least two digits: 7 shows as "07".
    GmWidgetUtil::RemoveNamed(badge, kStoneCount);
    AddCountLabel(badge, "1p", kStoneCount, user->m_cColor).text(format("%02d", user->m_nStoneCnt));
    showStoneFigure(badge, *user, m_pStoneTemplate);
}

void GmHudlayer::UpdateResultTime(float dt)
{
    m_ResultCountUp.Update(dt);
    m_pResultTexts[kScoreChangeText].text(Common::FormatComma(gameResult().m_nResultScore));
    m_pResultTexts[kLeagueScoreText].text(Common::FormatComma(m_ResultCountUp.GetLeagueScore()));
    m_pResultCountText.text(std::to_string(m_ResultCountUp.GetCoins()));
    // Set last, so the call that ends the count has already written the final numbers.
    m_bResultCounting = !m_ResultCountUp.IsOver();
}

// The award choice opens for a player who won, is not a guest and has not had a gift refused;
// otherwise the OK button leaves the match. After OnGiftRefused, for example, the winner's next
// tap on OK goes to HideResultPop.
void GmHudlayer::touchResultPop(Widget& sender)
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    playSound(Sound::Confirm);
    if (&sender == m_pResultSaveButton)
        ShowSaveReplayTitlePop(true);
    else if (model.m_bGuest || m_bGiftRefused || gameResult().m_cResultWinner != model.m_cMyColor)
        HideResultPop();
    else
        ShowResultAwardSelect(true);
}

void GmHudlayer::HideResultPop()
{
    if (!m_pGameSetRoot)
        return;
    m_bResultCounting = false;
    // The packet is reserved for half a second from now, which is how long the panels take to
    // slide out.
    MatchBoard().Reserve<BoardLeaveRoomPktReserve>(kSlideSeconds, 1);
    // Both buttons stop taking touches during the slide, or a second tap could reserve another
    // leave packet.
    m_pResultOkButton.touchable(false);
    m_pResultSaveButton.touchable(false);
    GmActoinUtil::SetDisappeartoCurrentBackIn(kSlide, kSlideSeconds, m_pScorePanel);
    GmActoinUtil::SetDisappeartoCurrentBackIn(kSlide, kSlideSeconds, m_pRewardPanel);
    find(m_pScorePanel, "win_light").visible(false);
    // The exchange forgets the handle as it stops the sound, so a later call does not act on an
    // old one.
    stopSound(std::exchange(m_nResultSoundHandle, kNoSound));
    RemoveMessageBox();
}

void GmHudlayer::ShowResultAwardSelect(bool show)
{
    // A choice that is already open is left as it is, so repeated taps on OK do not stack several.
    const Handle<GmUIChoicePop> choice = FindPop<GmUIChoicePop>(m_pTopLayer);
    if (!show)
        choice.remove();
    else if (!choice)
        m_pTopLayer.add(GmUIChoicePop::create());
}

void GmHudlayer::ShowRandomGiftDirect(bool show)
{
    GmUIGiftDirect::ShowOn(*this, show);
}

void GmHudlayer::OnGiftRefused(const std::string& reason)
{
    // Remembered beyond this call: it keeps touchResultPop from offering the award again once the
    // notice is closed.
    m_bGiftRefused = true;
    ShowResultAwardSelect(false);
    ShowMessageBoxS(MsgBoxData::Notice(reason));
}

void GmHudlayer::InitMessagebox()
{
    // Removing the old box first keeps a single one on the top layer, however often this is
    // called.
    RemoveMessageBox();
    m_pMsgBox = MessageBox::create(MessageBox::kMatch);
    m_pTopLayer.add(m_pMsgBox);
}

void GmHudlayer::ShowMessageBoxS(MsgBoxData request)
{
    m_pMsgBox.with(&MessageBox::Show, std::move(request));
}

void GmHudlayer::HideMessageBox()
{
    m_pMsgBox.with(&MessageBox::Hide);
}

void GmHudlayer::RemoveMessageBox()
{
    HideMessageBox();
    // The member is emptied in the same step, so nothing later reaches the removed box through it.
    // A new request needs InitMessagebox first.
    std::exchange(m_pMsgBox, nullptr).remove();
}
