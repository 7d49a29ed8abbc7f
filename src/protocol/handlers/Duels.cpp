/*
 * Follows a challenge from one player to another through its answers and notices, and fills the
 * record card of a player who was looked up. Packet data goes into fields of the shared model, and
 * the lobby is then told which pop-up or box to open or close. An incoming challenge is different:
 * it leaves its data and a flag in the model for the lobby to act on, and the same fields are
 * cleared when the challenger gives up.
 */
#include "lobby/popups/GmUIUserRecord.h"
#include "protocol/GmClientSelect.h"
#include "protocol/handlers/Refusals.h"
#include "protocol/model/GmClientModel.h"

namespace {

// Each refusal pairs a code from the server with its text. An answer to a challenge uses the first
// two, with the same meaning as for the challenge itself.
constexpr Refusal kPlayerGone = {0, Text::DuelPlayerGone};
constexpr Refusal kPlayerBusy = {1, Text::DuelPlayerBusy};
constexpr Refusal kPlayerCannotPay = {2, Text::DuelPlayerCannotPay};
constexpr Refusal kNoDiamonds = {3, Text::ErrorNoDiamonds};
constexpr Refusal kUnavailable = {4, Text::DuelUnavailable};

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

// The fields are read in the order of the packet, each in the width of its own type, so changing
// an order or a type here shifts everything read after it.
void readPlayerCard(OxMemStream& payload, GmClientModel& card)
{
    payload >> card.m_llTargetUserId >> card.m_strTargetNick;
    payload >> card.m_nTargetWin >> card.m_nTargetLose >> card.m_nTargetDraw >> card.m_nTargetVal4;
    payload >> card.m_nTargetManager >> card.m_nTargetVal6 >> card.m_nTargetPoint >> card.m_nTargetVal8;
    payload >> card.m_strTargetStr2 >> card.m_cTargetFlag >> card.m_nTargetStat;
}

} // namespace

void GmClientSelect::AddDuelsHandlers()
{
    Handle(Answer::ReqTargetUserInfoAck, &GmClientSelect::ReqTargetUserInfoAck);
    Handle(Answer::ReqDuelSucc, &GmClientSelect::ReqDuelSucc);
    Handle(Answer::ReqDuelFail, &GmClientSelect::ReqDuelFail);
    Handle(Answer::ReqDuelReplyFail, &GmClientSelect::ReqDuelReplyFail);
    Handle(Answer::NoticeDuelQuestion, &GmClientSelect::NoticeDuelQuestion);
    Handle(Answer::NoticeDuelCancel, &GmClientSelect::NoticeDuelCancel);
    Handle(Answer::NoticeDuelStartForReqUser, &GmClientSelect::NoticeDuelStartForReqUser);
    Handle(Answer::NoticeDuelSenderTimeOver, &GmClientSelect::NoticeDuelSenderTimeOver);
    Acknowledge({Answer::ReqDuelReplySucc});
}

void GmClientSelect::ReqTargetUserInfoAck(OxMemStream& payload)
{
    // For a result other than 1 nothing more is read, and the model keeps the card of the player
    // looked up before.
    if (const bool found = payload.Read<int8_t>() == 1; !found) {
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::RecordUnavailable));
        return;
    }
    // 1 marks a friend; 0, 2 or another value counts as a stranger.
    const ERecordType type = payload.Read<int8_t>() == 1 ? ERecordType::Friend : ERecordType::Stranger;
    readPlayerCard(payload, model());
    Lobby().with(&GmUIMainLayer::SetUserRecordType, type).with(&GmUIMainLayer::ShowUserRecordInfo, true);
}

// The search pop-up, in its duel form, is what the challenger sees while waiting. NoticeDuelCancel
// and NoticeDuelStartForReqUser close it again.
void GmClientSelect::ReqDuelSucc(OxMemStream& /*payload*/)
{
    Lobby()
        .with(&GmUIMainLayer::ShowSearchUserPop, true)
        .with(&GmUIMainLayer::SetSearchUserPopType, GmUIMainLayer::ESearchUserType::Duel)
        .with(&GmUIMainLayer::ShowUserRecordInfo, false);
}

void GmClientSelect::ReqDuelFail(OxMemStream& payload)
{
    ShowRefusal(payload.Read<int8_t>(), {kPlayerGone, kPlayerBusy, kPlayerCannotPay, kNoDiamonds, kUnavailable});
}

void GmClientSelect::ReqDuelReplyFail(OxMemStream& payload)
{
    ShowRefusal(payload.Read<int8_t>(), {kPlayerGone, kPlayerBusy});
}

/// The lobby's next frame asks the player. A challenge takes the place of the offer of a rematch.
void GmClientSelect::NoticeDuelQuestion(OxMemStream& payload)
{
    payload >> model().m_llDuelUserId >> model().m_strDuelNick >> model().m_byDuelRoomType;
    model().m_bDuelQuestion = true;
    model().m_bRematch = false;
    Lobby().with(&GmUIMainLayer::RemovePopWaitMessageBoxData, EMessageBoxID::DuelSent);
}

/// My challenge was declined.
void GmClientSelect::NoticeDuelCancel(OxMemStream& /*payload*/)
{
    Lobby()
        .with(&GmUIMainLayer::ShowSearchUserPop, false)
        .with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::DuelDeclined));
}

void GmClientSelect::NoticeDuelStartForReqUser(OxMemStream& payload)
{
    // The server sends the new balance itself, so it is stored as it comes and no price is worked
    // out here, unlike the purchase of a badge.
    payload >> model().m_MyInfo.m_nDia;
    Lobby().with(&GmUIMainLayer::RefreshDiamondCount).with(&GmUIMainLayer::ShowSearchUserPop, false);
}

/// The challenger has stopped waiting for my answer.
void GmClientSelect::NoticeDuelSenderTimeOver(OxMemStream& /*payload*/)
{
    // Undoes what NoticeDuelQuestion stored. Lowering the flag drops a question the lobby has not
    // yet asked; the box of one already asked is taken away by its id below.
    model().m_llDuelUserId = kNoId;
    model().m_strDuelNick.clear();
    model().m_byDuelRoomType = 0;
    model().m_bDuelQuestion = false;
    model().m_bRematch = false;
    Lobby()
        .with(&GmUIMainLayer::RemovePopWaitMessageBoxData, EMessageBoxID::DuelReceived)
        .with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::DuelExpired));
}
