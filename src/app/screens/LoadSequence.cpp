/*
 * Takes the game from its first load step to the sign-in, as a state machine advanced by the frame
 * update. Each frame runs the step that belongs to m_loadState, and the step itself or a later
 * callback sets the next state. The order is sounds, textures, layouts, terms, network check, then
 * connection. Waiting states do nothing in a frame and rely on a callback to move on. For
 * textures, that depends on two counters: one rises as the script asks for pictures, the other as
 * they arrive.
 */
#include "app/Captions.h"
#include "app/GmSceneManager.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "app/services/GmLuaRegister.h"
#include "app/services/GmSoundManager.h"
#include "app/services/LocalConfigData.h"
#include "engine/core/Problems.h"
#include "engine/render/TextureCache.h"
#include "engine/script/LuaState.h"
#include "framework/ui/OxLuaUIManager.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/ConfirmHandlers.h"
#include "platform/DeviceData.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr const char* kResourceScript = "loadingdata.lua";
/// As many as that script asks for when it is whole.
constexpr uint16_t kTextureCount = 25;
constexpr unsigned kLastLayoutStep = 45;
constexpr int32_t kGuestLeagueScore = 5000;

class UILoadingJsonCallback final : public UILoadingCallback {
public:
    // The screen is looked up at each event rather than kept, since this object belongs to the
    // layout manager and may outlive it.
    void OnEvent(unsigned step) override { LoadingScreen().with(&GmUIGameLoadingLayer::OnJosnLoad, step); }
};

} // namespace

void GmUIGameLoadingLayer::update(float dt)
{
    StepLoadState();
    OxLuaUIManager::m_pInst->Update(dt);
}

void GmUIGameLoadingLayer::SetLoadState(ELoadSequenceType state)
{
    logLine("%s(%d)", "SetLoadState", static_cast<int>(state));
    m_loadState = state;
}

void GmUIGameLoadingLayer::StepLoadState()
{
    using State = ELoadSequenceType;
    switch (m_loadState) {
    case State::Start: return SetLoadState(State::Sounds);
    case State::Sounds: return LoadSounds();
    case State::Textures: return LoadTextures();
    case State::BeginLayouts: return BeginLayouts();
    // Repeats each frame without changing the state itself; OnJosnLoad leaves it when the last
    // step is reported.
    case State::Layouts: UIJsonManager::m_pInst->LoadJsonData(); return;
    case State::Terms: return AskForTerms();
    case State::CheckNetwork: return CheckNetwork();
    // Connect runs in the next frame at the earliest, so the text is set before the connection is
    // attempted.
    case State::AnnounceSignIn: SetLoadingStr(textOf(Text::SigningIn)); return SetLoadState(State::Connect);
    case State::Connect: return Connect();
    case State::Connected: return SetLoadState(State::AwaitServers);
    case State::Stopped:
    case State::AwaitTextures:
    case State::AwaitTerms:
    case State::AwaitServers: return;
    }
}

void GmUIGameLoadingLayer::LoadSounds()
{
    SetLoadingStr(textOf(Text::LoadingSounds));
    GmSoundManager::m_pInst->Initialize(GmLuaRegister::m_pInst->m_pLuaState);
    GmClientModel::m_pInst->LoadFilter();
    SetLoadState(ELoadSequenceType::Textures);
}

void GmUIGameLoadingLayer::LoadTextures()
{
    // HandleMessage sets the flag once the pictures are in, so while it stays set a later loading
    // screen goes straight to the layouts.
    if (GmClientModel::m_pInst->m_bLoadingFlag)
        return SetLoadState(ELoadSequenceType::BeginLayouts);

    // Set before the script runs, because HandleMessage may already choose BeginLayouts further
    // down. Setting the waiting state after that would overwrite it and the loading would never go
    // on.
    SetLoadState(ELoadSequenceType::AwaitTextures);
    SetLoadingStr(textOf(Text::LoadingPictures));
    logLine("%s start loading data...", "Update");
    Lua::runFile(GmLuaRegister::m_pInst->m_pLuaState, kResourceScript);
    logLine("%s end loading data...", "Update");

    if (m_requestedTextures < kTextureCount)
        Problems::report("%s: asks for %d pictures of %d", kResourceScript, m_requestedTextures, kTextureCount);
    // With no picture asked for, no callback will come, so the message is sent by hand. The
    // awaited number is then 0 as well, and it matches.
    if (m_requestedTextures == 0)
        HandleMessage({GmMsgData::Type::TextureLoaded, 0});
}

void GmUIGameLoadingLayer::AddResource(const char* path)
{
    ++m_requestedTextures;
    // The screen may be gone by the time that a texture arrives.
    TextureCache::loadAsync(path, [](const Texture*) { LoadingScreen().with(&GmUIGameLoadingLayer::loadingCallBack); });
}

void GmUIGameLoadingLayer::loadingCallBack()
{
    // The callback ignores the texture it is handed, so this counts arrivals, whatever they
    // delivered.
    HandleMessage({GmMsgData::Type::TextureLoaded, ++m_loadedTextures});
}

void GmUIGameLoadingLayer::HandleMessage(const GmMsgData& message)
{
    // A script that asks for 20 waits for 20; one that asks for 30 goes on at 25. The test is for
    // equality, so arrival 26 does not throw the state back to BeginLayouts.
    const uint16_t awaited = std::min(m_requestedTextures, kTextureCount);
    if (message.type != GmMsgData::Type::TextureLoaded || message.parameter != awaited)
        return;
    GmClientModel::m_pInst->m_bLoadingFlag = true;
    SetLoadState(ELoadSequenceType::BeginLayouts);
}

void GmUIGameLoadingLayer::BeginLayouts()
{
    // The callback has to be in place before the Layouts state starts loading, or the first steps
    // would go unreported.
    UIJsonManager::m_pInst->SetLoadingCallback(std::make_unique<UILoadingJsonCallback>());
    SetLoadState(ELoadSequenceType::Layouts);
}

void GmUIGameLoadingLayer::OnJosnLoad(unsigned step)
{
    // There are 25 texts, 128 to 152, so steps 0 to 24 each show their own. Steps 25 to 44 leave
    // the last one standing, and 45 or more ends the layouts.
    if (step < kLoadingStepCount)
        SetLoadingStr(textOf(Text::LoadingStepFirst + static_cast<int>(step)));
    else if (step >= kLastLayoutStep)
        SetLoadState(ELoadSequenceType::Terms);
}

void GmUIGameLoadingLayer::AskForTerms()
{
    // Both pop-ups are made before the paths part, because the network check may show the first
    // whether or not the terms still have to be accepted.
    InitOutNetwork();
    InitWebPop();
    if (LocalConfigData::m_pInst->m_bTermsAccepted)
        return SetLoadState(ELoadSequenceType::CheckNetwork);
    ShowTermsPop(true);
    SetLoadState(ELoadSequenceType::AwaitTerms);
}

void GmUIGameLoadingLayer::CheckNetwork()
{
    if (DeviceData::m_pInst->GetNetworkStat() == NetworkState::NotConnected)
        return OnNetworkFail();
    SetLoadState(ELoadSequenceType::AnnounceSignIn);
}

void GmUIGameLoadingLayer::Connect()
{
    // Looked at again because the connection may have gone since CheckNetwork, and
    // OnNetworkSuccess comes here without passing that step.
    if (DeviceData::m_pInst->GetNetworkStat() == NetworkState::NotConnected)
        ShowOutNetwork(true, false);
    else
        ReqLoginServerConnect();
    // Follows either outcome, so the state says that an attempt was made, not that a session
    // exists.
    SetLoadState(ELoadSequenceType::Connected);
}

void GmUIGameLoadingLayer::ReqLoginServerConnect()
{
    logLine("%s", "ReqLoginServerConnect");
    if (!GmNetworkManager::m_pInst->CreateLoginSession())
        ShowOutNetwork(true, false);
}

void GmUIGameLoadingLayer::OnNetworkFail()
{
    ShowOutNetwork(true, false);
    // Nothing runs in this state, so loading rests until a call from outside, such as
    // OnNetworkSuccess, picks another.
    SetLoadState(ELoadSequenceType::Stopped);
}

void GmUIGameLoadingLayer::OnNetworkSuccess()
{
    SetLoadingStr(kBlank);
    SetLoadState(ELoadSequenceType::AnnounceSignIn);
}

void GmUIGameLoadingLayer::touchWiram(Widget& sender)
{
    if (sender.name() == "g_login") {
        SetMessageBoxS(MsgBoxData::Question(Text::AskGuestLogin, std::make_unique<MsgBoxEvtHandlerGuestLogin>()));
    } else if (sender.name() == "wiram_login") {
        GmClientModel::m_pInst->m_bGuest = false;
        SetLoadState(ELoadSequenceType::AnnounceSignIn);
    }
}

void GmUIGameLoadingLayer::GuestLogin()
{
    logLine("%s", "GuestLogin");
    GmClientModel& model = *GmClientModel::m_pInst;
    model.m_bGuest = true;
    model.ClearKeeps();

    // The model is shared with the other screens, so figures left by an earlier account would go
    // along to the lobby unless they were overwritten here.
    DBUserTable& me = model.m_MyInfo;
    me.m_nDia = me.m_nExp = me.m_nWin = me.m_nLose = me.m_nDraw = 0;
    me.m_llCoin = me.m_llCurBadgeId = me.m_llCurManagerId = me.m_llFlags = 0;
    // Unlike the other figures, a guest's league score starts at 5000 and not at 0.
    me.m_nLeagueScore = kGuestLeagueScore;
    GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
}
