#include "lobby/popups/GmUIUserRecord.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "lobby/DuelHandlers.h"
#include "lobby/RankingRow.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr int8_t kOffline = 0;
constexpr int8_t kOnline = 1;

const GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

float winPercent(int32_t wins, int32_t draws, int32_t losses)
{
    const int64_t games = int64_t{wins} + draws + losses;
    return games == 0 ? 0 : static_cast<float>(wins) / static_cast<float>(games) * 100;
}

void showFigure(const Handle<Label>& label, Text unit, int32_t figure)
{
    label.text(formatText(unit, Common::FormatComma(figure)));
}

/// The question before a challenge, or the reason why I cannot afford one.
MsgBoxData challengeBox(uint8_t roomClass)
{
    const GameEntry entry = GmClientModel::m_pInst->IsEnableGame(roomClass);
    if (entry == GameEntry::NoCoins)
        return NeedCoinsBox(MsgBoxEvtHandlerGoCoinShop::Closes::RoomChoice);
    if (entry == GameEntry::NoHearts)
        return NoHeartsBox();
    if (model().m_MyInfo.m_nDia < kDuelDiaPrice)
        return MsgBoxData::Notice(Text::ErrorNoDiamonds);

    MsgBoxData box =
        MsgBoxData::Question(formatText(Text::AskFriendDuel, model().m_strTargetNick, kDuelDiaPrice),
                             std::make_unique<MsgBoxEvtHandlerFriendDuelSend>(model().m_llTargetUserId, roomClass));
    box.diaIcon = true;
    return box;
}

} // namespace

bool GmUIUserRecord::init()
{
    TakeLayout(kTag, EJSON_UI::PlayerRecord, "eJson_UserRecord");
    FindWidgets();
    SetCaptions(m_box, {{"title/f_title", Text::RecordTitle},
                        {"winning_back/01", Text::RecordWinRate},
                        {"successive_ing/01", Text::RecordStreak},
                        {"max_successive/01", Text::RecordBestStreak},
                        {"Perfact_game/01", Text::RecordPerfectGames},
                        {"score/01", Text::RecordResults},
                        {"ladder_point/01", Text::Ladder},
                        {"back_top/01", Text::RecordPoints},
                        {"user_online", Text::RecordStatus},
                        {"fight/f_vs", Text::RecordDuel}});
    return GmUITouchGroup::init();
}

void GmUIUserRecord::FindWidgets()
{
    m_box = find(m_pRoot, "box");
    m_closeButton = find<Button>(m_box, "close").pressedAction();
    m_duelButton = find<Button>(m_box, "fight").pressedAction();
    m_onlineMark = find(m_box, "on");
    m_offlineMark = find(m_box, "off");
    m_winRateText = find<Label>(m_box, "winning_back/rate");
    m_recordText = find<Label>(m_box, "score/point");
    m_pointText = find<Label>(m_box, "back_top/point");
    m_streakText = find<Label>(m_box, "successive_ing/rate");
    m_maxStreakText = find<Label>(m_box, "max_successive/rate");
    m_perfectText = find<Label>(m_box, "Perfact_game/rate");
    m_ladderText = find<Label>(m_box, "ladder_point/point");
}

void GmUIUserRecord::ShowUI(bool show)
{
    if (show == IsShown())
        return;
    const bool isMine = model().m_llTargetUserId == model().m_MyInfo.m_llUserId;
    m_pRoot.active(show);
    m_closeButton.tappable(show, this, &GmUIUserRecord::touchDuel);
    m_duelButton.visible(!isMine).tappable(show && !isMine, this, &GmUIUserRecord::touchDuel);
    if (!show)
        return;
    PopIn();
    RefreshPlayer();
    RefreshFigures();
}

void GmUIUserRecord::RefreshPlayer()
{
    ShowNickname(m_box, model().m_strTargetNick);
    ShowManager(m_box, model().m_nTargetManager);
    m_onlineMark.visible(model().m_cTargetFlag != kOffline);
    m_offlineMark.visible(model().m_cTargetFlag == kOffline);
}

void GmUIUserRecord::RefreshFigures()
{
    const int32_t wins = model().m_nTargetWin;
    const int32_t draws = model().m_nTargetDraw;
    const int32_t losses = model().m_nTargetLose;
    m_winRateText.text(format("%.1f%%", static_cast<double>(winPercent(wins, draws, losses))));
    m_recordText.text(formatText(Text::WinsDrawsLosses, wins, draws, losses));

    const auto [streak, bestStreak, ladderPoints, perfectGames] = model().m_nTargetStat;
    showFigure(m_pointText, Text::PointCount, model().m_nTargetPoint);
    showFigure(m_streakText, Text::StreakCount, streak);
    showFigure(m_maxStreakText, Text::StreakCount, bestStreak);
    showFigure(m_perfectText, Text::GameCount, perfectGames);
    showFigure(m_ladderText, Text::PointCount, ladderPoints);
}

void GmUIUserRecord::touchDuel(Widget& sender)
{
    if (&sender == m_closeButton) {
        playSound(Sound::Close);
        return ShowUI(false);
    }
    const uint8_t roomClass = m_recordType == ERecordType::Friend ? RoomClass::kBeginner : RoomClass::kHigh;
    if (model().m_cTargetFlag == kOffline)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::DuelPlayerOffline));
    else if (model().m_cTargetFlag == kOnline)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, challengeBox(roomClass));
}
