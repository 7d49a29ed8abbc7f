/*
 * Builds the game's singletons in stages and takes them down again. Launching creates what the
 * logo needs, from the device data to the scene manager, and finally shows the logo;
 * CreateLoadingServices adds the rest later. The parts are wired together by callbacks and raw
 * pointers into `m_own`, so the order of creation and destruction matters. On the way out, threads
 * stop first, then the scenes go, then posted calls, and the singletons last.
 */
#include "app/GmApplication.h"

#include "app/GmSceneManager.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "app/services/GmLuaRegister.h"
#include "app/services/GmSoundManager.h"
#include "app/services/GmStringManager.h"
#include "app/services/LocalConfigData.h"
#include "app/services/UrlImageManager.h"
#include "app/tables/Assisters.h"
#include "app/tables/CommonDataList.h"
#include "engine/audio/Audio.h"
#include "engine/core/MainThread.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/script/LuaState.h"
#include "framework/ui/OxLuaUIManager.h"
#include "framework/ui/UIJsonManager.h"
#include "platform/DeviceData.h"
#include "platform/GPGSManager.h"
#include "platform/HostActivity.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/handlers/LiveScreens.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"
#include "protocol/model/GmGameInfo.h"
#include "protocol/model/TimerManager.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60;
/// Android's reference density.
constexpr int kDotsPerInch = 160;

// The object is complete before `m_pInst` points to it, so its constructor cannot reach itself
// that way. Work that needs the published pointer belongs in an `Initialize` called on the
// returned reference.
template <class Singleton, class... Arguments>
Singleton& publish(std::unique_ptr<Singleton>& owner, Arguments&&... arguments)
{
    owner = std::make_unique<Singleton>(std::forward<Arguments>(arguments)...);
    return *(Singleton::m_pInst = owner.get());
}

/// Nothing for one that was never created, as when the game is closed during the logo.
template <class Singleton, class LastCall>
void destroy(std::unique_ptr<Singleton>& owner, LastCall lastCall)
{
    // The last call runs while the object is still owned, and thus before its destructor.
    if (owner)
        std::invoke(lastCall, *owner);
    owner.reset();
}

/// Shows at a glance, in a log from the field, how the compiler treats the wire's integers.
void logIntegerWidths()
{
    logLine("%s a(%d)", "applicationDidFinishLaunching", -1);
    logLine("int : %d", -1);
    // Narrow integers are promoted to int when passed to a variadic function, so `%d` fits them
    // too, and a signed -1 must still print as -1.
    logLine("char : %d", int8_t{-1});
    logLine("short : %d", int16_t{-1});
    logLine("long long int : %lld", -1LL);
}

} // namespace

// DestroySingletons empties these pointers in an order of its own, not in reverse order of
// declaration. `screens` is not among them: the model is constructed with it, and as the first
// member it goes last, together with this struct.
struct GmApplication::Singletons {
    LiveScreens screens;
    std::unique_ptr<DeviceData> device;
    std::unique_ptr<GmClientModel> model;
    std::unique_ptr<GmGameInfo> gameInfo;
    std::unique_ptr<LuaState> lua;
    std::unique_ptr<GmLuaRegister> luaRegister;
    std::unique_ptr<GmGameFriends> friends;
    std::unique_ptr<TimerManager> timers;
    std::unique_ptr<UrlImageManager> urlImages;
    std::unique_ptr<OxLuaUIManager> forms;
    std::unique_ptr<LocalConfigData> options;
    std::unique_ptr<GmSceneManager> scenes;

    std::unique_ptr<GmStringManager> strings;
    std::unique_ptr<CommonDataList> tables;
    std::unique_ptr<GmNetworkManager> network;
    std::unique_ptr<GmSoundManager> sounds;
    std::unique_ptr<Assisters> speech;
    std::unique_ptr<UIJsonManager> layouts;
};

GmApplication::GmApplication(std::unique_ptr<HostActivity> host, std::string loginHost, Language deviceLanguage)
    : m_host(std::move(host)), m_loginHost(std::move(loginHost)), m_deviceLanguage(deviceLanguage),
      m_own(std::make_unique<Singletons>())
{
    logTagged("main", "GmApplication");
    m_pInst = this;
}

GmApplication::~GmApplication()
{
    // Background work ends first, so that it does not meet screens or singletons that are half
    // gone.
    StopThreads();
    Director::shared().dropScenes(); // A screen uses the singletons on its way out.
    // Calls still waiting may refer to what is about to be destroyed, so they are dropped, not
    // run. Doing this after the scenes have gone also catches whatever a leaving screen has
    // posted.
    MainThread::discardPosted();
    DestroySingletons();
    m_pInst = nullptr;
}

// The order follows the dependencies: the model precedes the URL images, which bind its address,
// and the Lua state precedes the forms, which are given its handle.
bool GmApplication::applicationDidFinishLaunching()
{
    CreateView();
    CreateDeviceData();
    publish(m_own->model, m_own->screens, m_deviceLanguage).Initialize();
    publish(m_own->gameInfo);
    CreateScripting();
    publish(m_own->friends);
    publish(m_own->timers);
    CreateUrlImageManager();
    logIntegerWidths();
    publish(m_own->forms).Initialize(m_own->lua->get());
    publish(m_own->options);
    publish(m_own->scenes);
    ConnectPlayGames();

    Director::shared().setAnimationInterval(kFrameInterval);
    // Comes last because it builds the logo screen and installs the frame hook, which updates the
    // model and the timers.
    m_own->scenes->Initialize();
    return true;
}

void GmApplication::CreateView()
{
    Director& director = Director::shared();
    // A view that the host has already made is kept; the design size is set in either case.
    if (!director.hasView()) {
        director.createView(kTitle);
        logLine("create glview!!!!!");
    }
    director.setDesignSize(kDesignSize);
}

void GmApplication::CreateDeviceData()
{
    const auto [width, height] = kDesignSize;
    // The callbacks look up the model through `m_own` when they are called, which lets the device
    // data be created before it. None of the first three may run until the model has been
    // published. The screen is captured by value and reports the design size, 720 by 1200, for
    // both of its pairs.
    DeviceData::Client client = {
        .onNetworkNotConnected = [this] { m_own->model->OnNetworkNotConnected(); },
        .onNetworkReset = [this] { m_own->model->OnNetworkReset(); },
        .onPromotionVisit =
            [this] {
                ++m_own->model->m_nPromotionVisit;
                m_own->model->m_bHeartRefresh = true;
            },
        .screen = [screen = DeviceData::Screen{width, height, width, height, kDotsPerInch}] { return screen; },
    };
    // The host is handed over here, and nothing in this class uses `m_host` afterwards.
    m_own->device = std::make_unique<DeviceData>(std::move(m_host), std::move(client));
    m_own->device->Initialize();
}

void GmApplication::CreateScripting()
{
    m_own->lua = std::make_unique<LuaState>();
    publish(m_own->luaRegister, m_loginHost).Initialize(m_own->lua->get());
    // The loading screen is looked up at each call, not captured, because this callback outlives
    // the screen.
    m_own->luaRegister->m_onAddResource = [](const char* path, int /*n*/) {
        LoadingScreen().with(&GmUIGameLoadingLayer::AddResource, path);
    };
}

void GmApplication::CreateUrlImageManager()
{
    // `bind_front` stores the model's address at once, so the model must exist by now and must
    // outlive the URL images. The promotion number is read through `m_own` at each call and so is
    // always current.
    publish(m_own->urlImages, UrlImageManager::Client{
                                  .promotionNumber = [this] { return m_own->model->m_nPromotionNo; },
                                  .addBrassikData = std::bind_front(&GmClientModel::AddBrassikData, m_own->model.get()),
                                  .onUrlLoaded =
                                      [](bool succeeded) {
                                          LoadingScreen().with(succeeded ? &GmUIGameLoadingLayer::OnNetworkSuccess
                                                                         : &GmUIGameLoadingLayer::OnNetworkFail);
                                      },
                              });
}

void GmApplication::ConnectPlayGames()
{
    // `exchange` reads the flag and clears it in one step, so that one request for a sync is taken
    // once, and one that arrives just afterwards is kept for the next call.
    GPGSManager::SetClient({
        .takeSyncFlag = [this] { return m_own->model->m_bSettingFlag.exchange(false); },
        .sendSync = [](const std::string& playerId) { SendWhenConnected(&GmClientSelect::ReqGPGSync, playerId); },
    });
    // A Java host has done this already, with its activity.
    AndroidPlatformConfiguration desktop;
    GPGSManager::InitServices(desktop);
}

void GmApplication::CreateLoadingServices()
{
    // The strings are the first of the group to be created, so their presence stands for all six.
    // The Lua state and the model must exist already, which means that launching has to come
    // first.
    if (m_own->strings)
        return;
    // Read from the model, not from `m_deviceLanguage`, since the player may have chosen another.
    // Strings, tables and speech all receive this one value, and a later change of language does
    // not reach them through here, as the second call returns early.
    const Language language = m_own->model->GetLanguage();
    publish(m_own->strings).Initialize(m_own->lua->get(), language);
    publish(m_own->tables).Initialize(language);
    publish(m_own->network);
    publish(m_own->sounds);
    publish(m_own->speech).Initialize(language);
    // The layouts refer to texts by number; this function turns such a number into a `Text` and
    // then into words.
    publish(m_own->layouts, [](int number) { return textOf(static_cast<Text>(number)); }).Initialize();
}

void GmApplication::applicationDidEnterBackground()
{
    Director::shared().setAnimating(false);
    Audio::shared().pauseMusic();
    m_own->model->m_bBackground = true;
}

void GmApplication::applicationWillEnterForeground()
{
    Director::shared().setAnimating(true);
    // Without this test, returning to the game would bring back music that the player has switched
    // off.
    if (m_own->options->m_bMusic)
        Audio::shared().resumeMusic();
    m_own->model->m_bBackground = false;
}

void GmApplication::StopThreads()
{
    // Both pointers are still null when the game is closed during the logo, before
    // CreateLoadingServices has run. The texture cache and Play Games are stopped in any case.
    if (m_own->network) {
        m_own->network->GetLoginSelect().End();
        m_own->network->GetGameSelect().End();
    }
    if (m_own->sounds)
        m_own->sounds->StopPreload();
    TextureCache::stopLoading();
    GPGSManager::Finalize();
}

void GmApplication::DestroySingletons()
{
    destroy(m_own->device, &DeviceData::Finalize);
    destroy(m_own->layouts, &UIJsonManager::Finalize);
    destroy(m_own->speech, &Assisters::Finailize);
    destroy(m_own->sounds, &GmSoundManager::Finalize);
    // Goes before the model, whose address is bound into its `addBrassikData` callback.
    m_own->urlImages.reset();
    m_own->model.reset();
    m_own->network.reset();
    destroy(m_own->tables, &CommonDataList::Finalize);
    m_own->timers.reset();
    m_own->forms.reset();
    m_own->scenes.reset();
    m_own->strings.reset();
    m_own->luaRegister.reset();
    destroy(m_own->options, &LocalConfigData::setOption);
    m_own->gameInfo.reset();
    m_own->friends.reset();
    // The forms, the strings and the Lua register were each given this state's raw handle, so it
    // has to outlast them all.
    m_own->lua.reset();
}
