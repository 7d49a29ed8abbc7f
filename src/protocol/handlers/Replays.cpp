/*
 * Handles the answers about saving, listing, opening and deleting replays. The three list answers
 * share readPage, which collects pages in the model's single replay list and passes each page to
 * the open popup. Opening a replay loads it into the model, checks that it can be played, and only
 * then leaves the lobby for the match scene. Messages about saving appear on the match screen,
 * those about lists and deletion in the lobby.
 */
#include "app/GmSceneManager.h"
#include "app/Texts.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/popups/GmUIReplayList.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"
#include "match/screen/ReplayDescription.h"
#include "protocol/GmClientSelect.h"

namespace {

using ListType = GmUIReplayList::ListType;

void tellInMatch(Text text)
{
    MatchScreen().with(&GmHudlayer::ShowMessageBoxS, MsgBoxData::Notice(text));
}

void tellInLobby(Text text)
{
    Lobby().with(&GmUIMainLayer::ShowMessageBoxS, MsgBoxData::Notice(text));
}

void readPage(ListType type, int page, OxMemStream& payload)
{
    const Handle<GmUIReplayList> list = FindPop<GmUIReplayList>(Lobby());
    // With the popup closed the page is dropped unread, and the model keeps what it had.
    if (!list)
        return;
    std::vector<ReplayData> replays;
    payload.ReadList<int16_t>(replays);

    GmClientModel& model = *GmClientModel::m_pInst;
    // The list types share one list in the model, so the first page of one type also clears the
    // replays of another.
    if (page == 0)
        model.ClearReplayData();
    // The model gathers all pages since page 0, while the popup is given just the new one.
    model.m_listReplay.insert(model.m_listReplay.end(), replays.begin(), replays.end());
    list->ShowPage(type, page, replays);
}

} // namespace

void GmClientSelect::AddReplaysHandlers()
{
    Handle(Answer::ReqReplaySaveSucc, &GmClientSelect::ReqReplaySaveSucc);
    Handle(Answer::ReqReplaySaveFail, &GmClientSelect::ReqReplaySaveFail);
    Handle(Answer::ReqReplayListSucc, &GmClientSelect::ReqReplayListSucc);
    Handle(Answer::ReqReplayListMySucc, &GmClientSelect::ReqReplayListMySucc);
    Handle(Answer::ReqReplayListByTimeSucc, &GmClientSelect::ReqReplayListByTimeSucc);
    Handle(Answer::ReqReplayListFail, &GmClientSelect::ReqReplayListFail);
    Handle(Answer::ReqReplayListMyFail, &GmClientSelect::ReqReplayListMyFail);
    Handle(Answer::ReqReplayListByTimeFail, &GmClientSelect::ReqReplayListByTimeFail);
    Handle(Answer::ReqReplayTargetSucc, &GmClientSelect::ReqReplayTargetSucc);
    Handle(Answer::ReqReplayTargetFail, &GmClientSelect::ReqReplayTargetFail);
    Handle(Answer::ReqRemoveReplaySucc, &GmClientSelect::ReqRemoveReplaySucc);
    Handle(Answer::ReqRemoveReplayFail, &GmClientSelect::ReqRemoveReplayFail);
}

void GmClientSelect::ReqReplaySaveSucc(OxMemStream& payload)
{
    payload >> GmClientModel::m_pInst->m_MyInfo.m_nDia;
    tellInMatch(Text::ReplaySaved);
}

void GmClientSelect::ReqReplaySaveFail(OxMemStream& payload)
{
    // A code without a case here shows no message.
    switch (payload.Read<uint8_t>()) {
    case ErrorCode::kNoDia: return tellInMatch(Text::ErrorNoDiamonds);
    case ErrorCode::kRefused: return tellInMatch(Text::ReplaySaveFull);
    case ErrorCode::kAlreadySaved: return tellInMatch(Text::ReplayAlreadySaved);
    case ErrorCode::kGone: return tellInMatch(Text::ReplaySaveFailed);
    default: return;
    }
}

void GmClientSelect::ReqReplayListSucc(OxMemStream& payload)
{
    // The page number is taken from the payload before readPage's body starts, which leaves the
    // stream at the list itself.
    readPage(ListType::All, payload.Read<int16_t>(), payload);
}

void GmClientSelect::ReqReplayListMySucc(OxMemStream& payload)
{
    // This answer has no page number. Passing 0 makes it replace the list each time.
    readPage(ListType::Mine, 0, payload);
}

void GmClientSelect::ReqReplayListByTimeSucc(OxMemStream& payload)
{
    readPage(ListType::Newest, payload.Read<int16_t>(), payload);
}

void GmClientSelect::ReqReplayListFail(OxMemStream& /*payload*/)
{
    tellInLobby(Text::ReplayLoadFailed);
}

void GmClientSelect::ReqReplayListMyFail(OxMemStream& payload)
{
    ReqReplayListFail(payload);
}

void GmClientSelect::ReqReplayListByTimeFail(OxMemStream& payload)
{
    ReqReplayListFail(payload);
}

void GmClientSelect::ReqReplayTargetSucc(OxMemStream& payload)
{
    GmClientModel& model = *GmClientModel::m_pInst;
    // Comes before the target is read, so whatever it resets cannot undo the new data.
    model.InitialReplayGame();
    payload >> model.m_MyInfo.m_llCoin >> model.m_ReplayTarget;
    // Refreshed ahead of the check below, so the lobby shows the new coin balance even when the
    // replay turns out to be unplayable.
    Lobby().with(&GmUIMainLayer::RefreshCoinCount);

    const std::optional description = ReplayDescription::Parse(model.m_ReplayTarget.m_strDesc);
    // A replay needs both a description that parses and some moves. Leaving here keeps the lobby
    // scene and does not set m_bReplay.
    if (!description || model.m_ReplayTarget.m_strMoves.empty())
        return tellInLobby(Text::ReplayDamaged);

    Lobby().with(&GmUIMainLayer::ShowReplayList, false);
    // Both flags are set before the scene changes, so the match scene finds them in place from its
    // start. OnReplayStart has to wait until after the change, when the match screen is the
    // current one.
    model.m_bReplay = true;
    model.m_bObserver = false;
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Match);
    MatchScreen().with(&GmHudlayer::OnReplayStart, *description);
}

void GmClientSelect::ReqReplayTargetFail(OxMemStream& payload)
{
    const auto code = payload.Read<uint8_t>();
    if (code == ErrorCode::kNoCoins)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, NeedCoinsBox(MsgBoxEvtHandlerGoCoinShop::Closes::ReplayList));
    else if (code == ErrorCode::kGone)
        tellInLobby(Text::ReplayLoadFailed);
}

void GmClientSelect::ReqRemoveReplaySucc(OxMemStream& payload)
{
    const auto id = payload.Read<int64_t>();
    // The id is read once into a local because two places need it: the model's list and the
    // popup's.
    GmClientModel::m_pInst->RemoveReplayData(id);
    FindPop<GmUIReplayList>(Lobby()).with(&GmUIReplayList::RemoveReplay, id);
}

void GmClientSelect::ReqRemoveReplayFail(OxMemStream& /*payload*/)
{
    tellInLobby(Text::ReplayDeleteFailed);
}
