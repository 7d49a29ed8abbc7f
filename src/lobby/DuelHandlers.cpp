/*
 * Runs the questions around a duel. The two boxes with a countdown share DuelCountdown, whose
 * Update rewrites the message as seconds pass and gives the "no" answer at zero. The answers send
 * a duel request or a reply and hide the lobby's box.
 */
#include "lobby/DuelHandlers.h"

#include "app/Captions.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr int8_t kFromRematch = 1;
constexpr int8_t kFromPlayerRecord = 2;

MsgBoxData countdownBox(std::unique_ptr<DuelCountdown> handler, EMessageBoxID id)
{
    // Must come before the next line, which moves the handler away. It shows the full 6 seconds,
    // the value m_shownSeconds starts with, so the first frames rewrite nothing.
    std::string message = handler->Message(DuelCountdown::kSeconds);
    MsgBoxData box = MsgBoxData::Question(std::move(message), std::move(handler));
    box.id = id;
    return box;
}

} // namespace

MsgBoxData DuelInvitationBox(const DuelParty& challenger)
{
    return countdownBox(std::make_unique<MsgBoxEvtHandlerDuelRecived>(challenger), EMessageBoxID::DuelReceived);
}

MsgBoxData RematchBox(const DuelParty& opponent)
{
    MsgBoxData box = countdownBox(std::make_unique<MsgBoxEvtHandlerDuelSend>(opponent), EMessageBoxID::DuelSent);
    box.diaIcon = true;
    return box;
}

void DuelCountdown::Update(float dt)
{
    m_elapsed += dt;
    // Rounds the time left up: after 0.5 seconds it is still 6, after 1.0 it is 5, and at 6.0 it
    // is 0, which cancels.
    const int left = kSeconds - static_cast<int>(m_elapsed);
    if (std::exchange(m_shownSeconds, left) != left)
        Lobby().with(&GmUIMainLayer::ChangeMessageBoxString, Message(left));
    if (left <= 0)
        OnCancel();
}

// The check is made at the moment of accepting. A refusal still sends a reply, so the challenger
// gets a "no".
void MsgBoxEvtHandlerDuelRecived::OnOk()
{
    const GameEntry entry = GmClientModel::m_pInst->IsEnableGame(m_other.roomClass);
    if (entry != GameEntry::Allowed)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, entry == GameEntry::NoCoins ? NeedCoinsBox() : NoHeartsBox());
    Reply(entry == GameEntry::Allowed);
}

void MsgBoxEvtHandlerDuelRecived::Reply(bool accept) const
{
    SendWhenConnected(&GmClientSelect::ReqDuelReply, m_other.userId, accept, m_other.roomClass);
    Lobby().with(&GmUIMainLayer::HideMessageBox);
}

std::string MsgBoxEvtHandlerDuelRecived::Message(int secondsLeft) const
{
    return formatText(Text::AskAcceptDuel, m_other.nick, secondsLeft);
}

void MsgBoxEvtHandlerDuelSend::OnOk()
{
    SendWhenConnected(&GmClientSelect::ReqDuel, m_other.userId, m_other.roomClass, kFromRematch);
    Lobby().with(&GmUIMainLayer::HideMessageBox);
}

std::string MsgBoxEvtHandlerDuelSend::Message(int secondsLeft) const
{
    return formatText(Text::AskRematch, m_other.nick, kDuelDiaPrice, secondsLeft);
}

MsgBoxEvtHandlerFriendDuelSend::MsgBoxEvtHandlerFriendDuelSend(int64_t friendId, uint8_t roomClass)
    : RequestConfirmer([=](GmClientSelect& session) { session.ReqDuel(friendId, roomClass, kFromPlayerRecord); })
{
}
