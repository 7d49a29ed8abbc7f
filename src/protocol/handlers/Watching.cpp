/*
 * Receives the server's answers about watching other people's matches and turns them into model
 * state and screen changes. On entry, the payload fills the model and the board first, and only
 * then does the match scene open and get told that the game has started. The list of watchable
 * matches arrives in pages, which gather in the model while the popup is shown each new part.
 * Handlers take fields from the payload in the order they were sent, so moving one read shifts all
 * that follow.
 */
#include "app/Captions.h"
#include "app/GmSceneManager.h"
#include "lobby/popups/GmUIWatchingList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmClientSelect.h"

namespace {

/// A watcher sees the match from the side of the second player.
void readPlayer(OxMemStream& payload)
{
    // Relies on an empty board before the first player: that one is seated as the other side, and
    // the next, finding somebody there, as "me". `AddPlayer` then notes the colours accordingly.
    BoardUser user;
    payload >> user;
    user.m_bMe = !MatchBoard().m_Users.empty();
    GmClientModel::m_pInst->AddPlayer(std::move(user));
}

} // namespace

void GmClientSelect::AddWatchingHandlers()
{
    Handle(Answer::ReqEnterObserverSucc, &GmClientSelect::ReqEnterObserverSucc);
    Handle(Answer::ReqEnterObserverFail, &GmClientSelect::ReqEnterObserverFail);
    Handle(Answer::ReqLeaveObserverSucc, &GmClientSelect::ReqLeaveObserverSucc);
    Handle(Answer::NoticeEnterLeaveObserver, &GmClientSelect::NoticeEnterLeaveObserver);
    Handle(Answer::ReqWatchingRoomListSucc, &GmClientSelect::ReqWatchingRoomListSucc);
    Handle(Answer::ReqWatchingRoomListFail, &GmClientSelect::ReqWatchingRoomListFail);
    Acknowledge({Answer::ReqLeaveObserverFail});
}

void GmClientSelect::ReqEnterObserverSucc(OxMemStream& payload)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    Board& board = MatchBoard();
    model.m_bObserver = true;
    model.m_bReplay = false;
    payload >> model.m_MyInfo.m_llCoin;
    // Has to come before the players are read, because `readPlayer` tells the first from the
    // second by whether the board has anyone yet.
    model.ResetMatch();

    payload.Repeat(payload.Read<int8_t>(), [&] { readPlayer(payload); });
    // Stones are counted by `m_cMyColor`, which is known only once the players are seated.
    model.ReadStartPosition(payload);
    const int turn = CheckedRange("colour", payload.Read<int8_t>(), kNoColor, CellValue::kLight, kNoColor);
    board.m_cTurn = static_cast<int8_t>(turn);
    payload >> board.m_cMatchKind;

    GmSceneManager::m_pInst->ChangeScene(ESceneType::Match);
    // Compares colours directly, since `IsPlayersTurn` is false for an onlooker and the effect
    // would never light.
    MatchScreen().with(&GmHudlayer::OnGameStart, true).with(&GmHudlayer::SetMyTurnEffect, turn == model.m_cMyColor);
}

void GmClientSelect::ReqEnterObserverFail(OxMemStream& payload)
{
    const auto code = payload.Read<uint8_t>();
    if (code == ErrorCode::kUnavailable)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::WatchUnavailable));
    else if (code == ErrorCode::kNotFound)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::WatchMatchOver));
}

void GmClientSelect::ReqLeaveObserverSucc(OxMemStream& /*payload*/)
{
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
}

void GmClientSelect::NoticeEnterLeaveObserver(OxMemStream& payload)
{
    const bool entered = payload.Read<uint8_t>() != 0;
    std::string nick;
    payload >> nick;
    // The nick is read in either case, but a notice about myself shows no message.
    if (nick != GmClientModel::m_pInst->m_MyInfo.m_strNick)
        MatchScreen().with(&GmHudlayer::AddObserverMsg,
                           formatText(entered ? Text::WatcherEntered : Text::WatcherLeft, nick));
}

void GmClientSelect::ReqWatchingRoomListSucc(OxMemStream& payload)
{
    // The leading `::` picks the global template, as plain `Handle` names a member function here.
    // Without an open popup the page is dropped and the model keeps its list.
    const ::Handle<GmUIWatchingList> list = FindPop<GmUIWatchingList>(Lobby());
    if (!list)
        return;
    GmClientModel& model = *GmClientModel::m_pInst;
    const auto page = payload.Read<int32_t>();
    // Page 0 starts the list afresh; later pages are added behind it.
    if (page == 0)
        model.ClearWatchingRoom();

    const size_t known = model.m_vecWatchingRoom.size();
    payload.ReadList<int16_t>(model.m_vecWatchingRoom);
    // With 20 rooms known and 10 more read, `subspan(20)` passes on just those 10. The span is
    // made after the read because a growing vector may move its elements.
    list->ShowPage(page, std::span(model.m_vecWatchingRoom).subspan(known));
}

void GmClientSelect::ReqWatchingRoomListFail(OxMemStream& /*payload*/)
{
    GmClientModel::m_pInst->ClearWatchingRoom();
}
