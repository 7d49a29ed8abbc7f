/*
 * Builds the loading screen, animates its layout, and opens and closes the pop-ups that lie over
 * it. Setting up ends by choosing the first load state and scheduling the frame update, which
 * carries the loading from there. The network and web pop-ups are found again by type when needed,
 * while the message box is held in a handle and replaced for each request. Leaving the screen
 * closes them all and withdraws it from its published place.
 */
#include "app/screens/GmUIGameLoadingLayer.h"

#include "app/Captions.h"
#include "app/GmApplication.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/text/Format.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/popups/GmUINetworkOut.h"
#include "lobby/popups/GmUIWebPop.h"

#include <cmath>
#include <numbers>

namespace {

/// Seconds.
struct Twinkle {
    // The time for 90 degrees, so 1.2 makes a full turn in 4.8 seconds.
    float quarterTurn;
    float fadeIn;
    float fadeOut;
};

constexpr Twinkle kTwinkles[] = {{1.2f, 0.2f, 0.6f}, {1.5f, 0.1f, 0.3f}, {0.8f, 0.3f, 0.2f}, {1.0f, 0.5f, 0.5f}};
// Degrees turned in one second and turned back in the next; the signs alternate, so neighbouring
// lights swing opposite ways.
constexpr float kSwings[] = {45, -45, 45, -45};
constexpr int kFlyerCount = 4;
constexpr int kShortestFlight = 1500;
constexpr int kFlightSpread = 600;

void startLights(const Node* root)
{
    // An entry's place in the table is the number in the light's name. The turn and the fade are
    // run separately, so each repeats at its own pace.
    for (int n = 0; const Twinkle& twinkle : kTwinkles)
        find(root, format("text_light%d", n++))
            .run(forever(rotateBy(twinkle.quarterTurn, 90)))
            .run(forever(fadeIn(twinkle.fadeIn), fadeOut(twinkle.fadeOut)));
    for (int n = 0; const float degrees : kSwings)
        find(root, format("m_light%d", n++)).run(forever(rotateBy(1, degrees), rotateBy(1, -degrees)));
}

/// Each crosses the screen once, along a diagonal that its rotation chooses.
void startFlyers(const Node* root)
{
    for (int n = 0; n < kFlyerCount; ++n) {
        // A layout may hold fewer flyers than kFlyerCount; a number without a node is passed over.
        const Handle<Node> flyer = findIfPresent(root, format("glenhart_%d", n));
        if (!flyer)
            continue;
        // Rotation 0 gives -1 and 180 gives 1, while 90 gives about 0 and hardly any movement. The
        // same reach serves x and y, so at rotation 0 a draw of 100 moves the flyer by -1600 on
        // both.
        const float heading = -std::cos(flyer->rotation() * std::numbers::pi_v<float> / 180);
        const float reach = heading * static_cast<float>(kShortestFlight + Random::below(kFlightSpread));
        // The position is read while the sequence is built, before the move starts, so the flyer
        // ends back where it began.
        flyer.run(sequence(moveBy(2, {reach, reach}), place(flyer.position())));
    }
}

template <class Pop>
bool isShown(const Node* screen)
{
    // A pop-up that was never added counts as not shown.
    const Handle<Pop> pop = FindPop<Pop>(screen);
    return pop && pop->IsShown();
}

} // namespace

bool GmUIGameLoadingLayer::init()
{
    setKeyEnabled(true);
    Publish();
    GmApplication::m_pInst->CreateLoadingServices();
    OnLoadLoadingJson();
    // The load steps write to the status line, so the layout has to be read before the first of
    // them can run.
    SetLoadState(ELoadSequenceType::Start);
    scheduleUpdate();
    return ColorLayer::init();
}

void GmUIGameLoadingLayer::OnLoadLoadingJson()
{
    addChild(m_uiHolder = Layer::create());
    m_pWidget = UIJsonManager::m_pInst->ReadLayout("loding");
    if (!m_pWidget)
        return logLine("loding.ExportJson not exist");

    ShowLanguageChild(find(m_pWidget, "title"));
    m_uiHolder.add(m_pWidget);
    SetLoadingStr(kBlank);
    m_pWidget->playAnimation("idle");
    startLights(m_pWidget);
    // startFlyers draws random lengths, so the seed has to be set before it.
    Random::seedFromClock();
    logLine("%s, m_pWidget->getChildByName(\"wiram_login\")", __func__);
    for (const char* button : {"wiram_login", "g_login"})
        find<Button>(m_pWidget, button).visible(false);
    startFlyers(m_pWidget);
}

void GmUIGameLoadingLayer::onExit()
{
    ShowNickCharSelectPopup(false);
    ShowOutNetwork(false, true);
    RemoveWebView();
    // From here LoadingScreen() is empty, and a texture or layout step that reports later no
    // longer reaches this screen.
    Withdraw();
    HideMessageBox();
    ColorLayer::onExit();
}

void GmUIGameLoadingLayer::onKeyReleased(Key key)
{
    // Back does nothing while either pop-up shows, so the question about quitting does not open
    // over them.
    if (key == Key::Back && !isShown<GmUIWebPop>(this) && !isShown<GmUINetworkOut>(this))
        SetMessageBoxS(MsgBoxData::Question(Text::AskQuit, std::make_unique<MsgBoxEvtHandlerGameOut>()));
}

void GmUIGameLoadingLayer::SetLoadingStr(const std::string& text)
{
    find(m_pWidget, "list_loding").visible(text != kBlank);
    find<Label>(m_pWidget, "loadingdisc").text(text);
}

void GmUIGameLoadingLayer::InitOutNetwork()
{
    GmUINetworkOut::AddTo(*this);
}

void GmUIGameLoadingLayer::ShowOutNetwork(bool show, bool remove)
{
    GmUINetworkOut::ShowOn(*this, show, remove);
}

void GmUIGameLoadingLayer::ShowServerOut(bool show)
{
    // Shares the pop-up class of ShowOutNetwork, in another mode, and never asks for its removal.
    GmUINetworkOut::ShowOn(*this, show, false, GmUINetworkOut::Mode::ServerCheck);
}

void GmUIGameLoadingLayer::InitWebPop()
{
    GmUIWebPop::AddTo(*this);
}

void GmUIGameLoadingLayer::OpenWebPop(const std::string& url)
{
    FindPop<GmUIWebPop>(this).with(&GmUIWebPop::ShowUI, true).with(&GmUIWebPop::OpenUrl, url);
}

void GmUIGameLoadingLayer::RemoveWebView()
{
    FindPop<GmUIWebPop>(this).remove();
}

/// A new box each time, so that it lies over whatever has opened since.
void GmUIGameLoadingLayer::InitMessagebox()
{
    m_messageBox.remove();
    addChild(m_messageBox = MessageBox::create(MessageBox::kLoading));
}

void GmUIGameLoadingLayer::SetMessageBoxS(MsgBoxData request)
{
    InitMessagebox();
    m_messageBox->Show(std::move(request));
}

void GmUIGameLoadingLayer::HideMessageBox()
{
    m_messageBox.with(&MessageBox::Hide);
}
