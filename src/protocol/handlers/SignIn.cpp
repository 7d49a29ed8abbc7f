/*
 * Carries a player from the login answer to the first playable scene. A successful login asks for
 * the user info, and that answer fills the model and then picks the way on: back into a running
 * match, the nickname popup, the tutorial or the lobby. A newly created nickname asks for the user
 * info again, so the same choice is made a second time. Refusals end a sign-in that is waiting,
 * except the server-out code, which has its own screen.
 */
#include "app/Captions.h"
#include "app/GmSceneManager.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"

namespace {

/// A player is welcomed by the ticker up to this many games.
constexpr int kNewcomerGames = 19;

/// Replaces the list, and ends it with an entry for myself.
void readFriends(OxMemStream& payload, GmClientModel& model)
{
    GmGameFriends& friends = *GmGameFriends::m_pInst;
    friends.RemoveAllFriends();
    payload.ReadList<int16_t>(friends.m_listFriend);

    // Looks in the player's items, so the caller must have read the profile and the manager items
    // already. Without a current manager the entry gets 0.
    const DBItemManager* manager = model.FindCurrentItemManagerItem();
    friends.AddFriend({.m_llUserId = model.m_MyInfo.m_llUserId,
                       .m_strNick = model.m_MyInfo.m_strNick,
                       .m_nManager = manager ? manager->m_sKind : 0});
}

void enterGame(GmClientModel& model)
{
    // A player with 19 games is still welcomed, one with 20 is not. The old line is erased first
    // so that the list never holds two.
    if (model.m_MyInfo.GetGamesPlayed() <= kNewcomerGames) {
        std::erase(model.m_listNotice, textOf(Text::TickerWelcome)); // A reconnect comes this way too.
        model.AddNoticeString(textOf(Text::TickerWelcome));
    }
    if (model.m_MyInfo.HasFlag(ProfileFlag::kTutorialDone))
        return GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);

    // Set before the scene changes; ReqTutorialCompleteSucc clears it again.
    model.m_bTutorial = true;
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Match);
    MatchScreen().with(&GmHudlayer::OntutorialStart);
}

} // namespace

void GmClientSelect::AddSignInHandlers()
{
    Handle(Answer::ReqLoginSucc, &GmClientSelect::ReqLoginSucc);
    Handle(Answer::ReqLoginFail, &GmClientSelect::ReqLoginFail);
    Handle(Answer::ReqUserInfoSucc, &GmClientSelect::ReqUserInfoSucc);
    Handle(Answer::ReqUserInfoFail, &GmClientSelect::ReqUserInfoFail);
    Handle(Answer::ReqFirstSelectCharAndNickSucc, &GmClientSelect::ReqFirstSelectCharAndNickSucc);
    Handle(Answer::ReqExistNickNameSucc, &GmClientSelect::ReqExistNickNameSucc);
    Acknowledge({Answer::ReqFirstSelectCharAndNickFail, Answer::ReqExistNickNameFail});
}

void GmClientSelect::ReqLoginSucc(OxMemStream& payload)
{
    int8_t result = 0;
    payload >> result >> GmClientModel::m_pInst->m_wLoginInfo;
    logLine("%s(%d)", "ReqLoginSucc", result);
    LoadingScreen().with(&GmUIGameLoadingLayer::ShowTermsPop, false);
    ReqUserInfo();
}

void GmClientSelect::ReqLoginFail(OxMemStream& payload)
{
    const auto code = payload.Read<int8_t>();
    logLine("%s(%d)", "ReqLoginFail", code);
    // Other codes end here and fail the sign-in if one is waiting. Below this point the server is
    // out.
    if (code != kServerOutCode)
        return FailSignInIfAwaited();
    // Without a loading screen there is nowhere to show the message, so the process ends instead.
    if (!LoadingScreen())
        return GmSceneManager::TermimateProcess();
    GmNetworkManager::m_pInst->ReleaseGameSession();
    LoadingScreen()->ShowServerOut(true);
}

void GmClientSelect::ReqUserInfoSucc(OxMemStream& payload)
{
    logLine("%s", "ReqUserInfoSucc");
    GmClientModel& model = *GmClientModel::m_pInst;
    DBUserTable& me = model.m_MyInfo;
    // Read fills the profile and also returns the server's reset time. The profile keeps its own
    // in m_llLastResetTime, and the two are compared further down.
    const int64_t serverResetTime = me.Read(payload);
    model.ItemManagerSerialize(payload);
    model.ItemBadgeSerialize(payload);
    readFriends(payload, model);
    // A difference means a reset has passed since the stored time. This stands before the early
    // return below, so a player going back into a match asks as well.
    if (me.m_llLastResetTime != serverResetTime)
        ReqLastResetTimeStampAndAward();

    uint8_t inMatch = 0;
    int32_t unused = 0;
    // The unused number is read to bring the stream to the ladder score.
    payload >> inMatch >> unused >> me.m_nLadderScore >> me.m_sSkin;
    me.m_sSkin = static_cast<int16_t>(CheckedRange("skin", me.m_sSkin, kNoSkin, kSkinCount - 1, kNoSkin));
    // A running match comes first: the level-up flag, the nickname and the tutorial are not looked
    // at on this path.
    if (inMatch == 1)
        return ReqReEnterGame();

    if (me.HasFlag(ProfileFlag::kLevelUp))
        model.m_bLevelUp = model.m_bKeepRefresh = true;
    // An empty nickname means the character and name are still to be chosen. Once they are
    // accepted, ReqFirstSelectCharAndNickSucc asks for the user info, and this method then reaches
    // enterGame.
    if (me.m_strNick.empty())
        LoadingScreen().with(&GmUIGameLoadingLayer::ShowNickCharSelectPopup, true);
    else
        enterGame(model);
}

void GmClientSelect::ReqUserInfoFail(OxMemStream& /*payload*/)
{
    FailSignInIfAwaited();
}

/// A refusal ends a sign-in that waits for it; one that nobody asked for, as in the lobby, changes nothing.
void GmClientSelect::FailSignInIfAwaited()
{
    if (WasAwaited())
        GmNetworkManager::m_pInst->FailSignIn();
}

void GmClientSelect::ReqFirstSelectCharAndNickSucc(OxMemStream& /*payload*/)
{
    ReqUserInfo();
}

void GmClientSelect::ReqExistNickNameSucc(OxMemStream& payload)
{
    int8_t taken = 0;
    std::string nick;
    payload >> taken >> nick;

    // The answer does not say who asked, so the current scene decides. A free name is sent for
    // creation while loading, but in the lobby it leads to a diamond confirmation. In other scenes
    // the answer is ignored.
    const ESceneType scene = GmSceneManager::m_pInst->GetScene();
    if (scene == ESceneType::Loading && taken)
        LoadingScreen().with(&GmUIGameLoadingLayer::SetMessageBoxS, MsgBoxData::Notice(Text::NicknameTaken));
    else if (scene == ESceneType::Loading)
        LoadingScreen().with(&GmUIGameLoadingLayer::SendFirstNickCreate, nick);
    else if (scene == ESceneType::Lobby && taken)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::NicknameTaken));
    else if (scene == ESceneType::Lobby)
        Lobby().with(&GmUIMainLayer::ShowNickChangePopDiaConfirm, true, nick);
}
