#pragma once

#include "app/MessageBox.h"
#include "app/screens/Published.h"
#include "engine/ui/TextField.h"

/// The steps of the loading screen. Each takes a frame, except those that wait.
enum class ELoadSequenceType : int32_t {
    Stopped,
    Start,
    Sounds,
    Textures,
    AwaitTextures,
    BeginLayouts,
    Layouts,
    Terms,
    AwaitTerms,
    CheckNetwork,
    AnnounceSignIn = 11,
    Connect,
    Connected,
    AwaitServers,
};

/// A message to a screen.
struct GmMsgData {
    enum class Type : int32_t { TextureLoaded };

    Type type;
    uint16_t parameter;
};

/// Loads what the game needs, one step a frame, and signs the player in. One class spread over files by topic, with its
/// members grouped the same way.
class GmUIGameLoadingLayer final : public ColorLayer, public Published<GmUIGameLoadingLayer> {
    // The screen and its pop-ups: GmUIGameLoadingLayer.cpp
public:
    GmUIGameLoadingLayer() : ColorLayer(kBlack) {}

    bool init() override;
    void onExit() override;
    void onKeyReleased(Key key) override;

    /// The status line; `kBlank` hides it.
    void SetLoadingStr(const std::string& text);
    void ShowOutNetwork(bool show, bool remove);
    void ShowServerOut(bool show);
    void SetMessageBoxS(MsgBoxData request);
    void HideMessageBox();

private:
    void OnLoadLoadingJson();
    void InitOutNetwork();
    void InitWebPop();
    void OpenWebPop(const std::string& url);
    void RemoveWebView();
    void InitMessagebox();

    Handle<Layer> m_uiHolder;
    Handle<Panel> m_pWidget;
    Handle<MessageBox> m_messageBox;

    // The load states: LoadSequence.cpp
public:
    void update(float dt) override;
    /// The layout loader has done that step.
    void OnJosnLoad(unsigned step);
    /// The answers to a check of a web address.
    void OnNetworkFail();
    void OnNetworkSuccess();
    /// Starts to load a texture that a script asks for.
    void AddResource(const char* path);
    /// For the layout's "wiram_login" and "g_login", which stay hidden and unbound: signing in needs no tap.
    void touchWiram(Widget& sender);
    /// Goes to the lobby with an empty profile and no server.
    void GuestLogin();

private:
    void SetLoadState(ELoadSequenceType state);
    void StepLoadState();
    void LoadSounds();
    void LoadTextures();
    void loadingCallBack();
    void HandleMessage(const GmMsgData& message);
    void BeginLayouts();
    void AskForTerms();
    void CheckNetwork();
    void Connect();
    void ReqLoginServerConnect();

    ELoadSequenceType m_loadState = ELoadSequenceType::Stopped;
    uint16_t m_requestedTextures = 0;
    uint16_t m_loadedTextures = 0;

    // The terms of use: Terms.cpp
public:
    void ShowTermsPop(bool show);

private:
    void touchTerms(Widget& sender);
    void AcceptTerms();

    Handle<Panel> m_terms;

    // The first nickname and manager: FirstNickname.cpp
public:
    void ShowNickCharSelectPopup(bool show);
    /// The server has found the name free.
    void SendFirstNickCreate(const std::string& name);

private:
    void OpenNickPopup();
    void CloseNickPopup();
    void OfferManagers();
    void LoadManagerPictures();
    void ShowSelectedManager();
    void selectedStateManagerSelectEvent(int position, bool selected);
    void textFieldEventNickChange(TextField::Event event);
    void touchEvent(Widget& sender);

    Handle<Panel> m_nickRoot;
    Vec2 m_nickPopupHome;
    Handle<Node> m_managerPictures;
    /// The place of the chosen check box, which is also the manager's row of the table.
    std::optional<int16_t> m_selectedManager;
};

/// Empty while there is none.
inline Handle<GmUIGameLoadingLayer> LoadingScreen()
{
    return GmUIGameLoadingLayer::m_pInst;
}
