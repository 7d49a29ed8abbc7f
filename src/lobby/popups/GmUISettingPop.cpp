#include "lobby/popups/GmUISettingPop.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/services/LocalConfigData.h"
#include "engine/core/UserDefaults.h"
#include "framework/text/Format.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "platform/GPGSManager.h"
#include "protocol/GmLoginSelect.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

#include <cinttypes>

namespace {

struct Switch {
    const char* path;
    bool LocalConfigData::*option;
};

constexpr Switch kSwitches[] = {
    {"set/bgm/on_off", &LocalConfigData::m_bMusic},
    {"set/sori/on_off", &LocalConfigData::m_bEffects},
    {"set/vibration/on_off", &LocalConfigData::m_bVibration},
};

struct Flag {
    const char* path;
    Language language;
};

constexpr Flag kFlags[] = {
    {"language/english", Language::English},
    {"language/korea", Language::Korean},
    {"language/Japan", Language::Japanese},
};

constexpr Color kSignedInColor = {42, 122, 187};
constexpr Color kSignedOutColor = {255, 0, 5};
/// Of a credential; enough for support to recognise, and far too little to sign in with.
constexpr size_t kShownIdCharacters = 4;

std::string versionText(float version)
{
    return format("%.02f", static_cast<double>(version));
}

} // namespace

bool GmUISettingPop::init()
{
    TakeLayout(kTag, EJSON_UI::Settings, "eJson_Setting");
    m_closeButton = find<Button>(m_pRoot, "close_button").pressedAction();
    m_couponButton = find<Button>(m_pRoot, "coupon").pressedAction();
    m_signInButton = find<Button>(m_pRoot, "g_login").pressedAction();
    SetCaptions(m_pRoot, {
                             {"title/f_title", Text::SettingsTitle},
                             {"back_panel/setting", Text::SettingsOptions},
                             {"set/bgm", Text::SettingsMusic},
                             {"set/sori", Text::SettingsEffects},
                             {"set/vibration", Text::SettingsVibration},
                             {"back_panel/inform", Text::SettingsAbout},
                             {"back_panel/nowver", Text::SettingsVersion},
                             {"back_panel/newver", Text::SettingsNewestVersion},
                             {"back_panel/f_coupon", Text::SettingsCoupon},
                             {"back_panel/id", Text::SettingsId},
                         });
    find<Label>(m_pRoot, "nowver/number").text(versionText(GmGameInfo::m_pInst->m_fInfoScale));
    find<Label>(m_pRoot, "newver/number").text(versionText(GmClientModel::m_pInst->m_fSettingValue));
    return GmUITouchGroup::init();
}

void GmUISettingPop::ShowUI(bool show)
{
    if (IsShown() == show)
        return;
    m_pRoot.active(show);
    BindControls(show);
    if (!show)
        return LocalConfigData::m_pInst->setOption();
    PopIn();
    RefreshLangFlagBtn();
    RefreshGPGBtns();
    RefreshIds();
    RefreshSwitches();
}

void GmUISettingPop::BindControls(bool show)
{
    m_closeButton.tappable(show, this, &GmUISettingPop::touchSettingPop);
    m_couponButton.tappable(show, this, &GmUISettingPop::touchSettingPop);
    for (const Switch& entry : kSwitches)
        find(m_pRoot, entry.path).tappable(show, [this, entry](Widget&) {
            Toggle(LocalConfigData::m_pInst->*entry.option);
        });
    for (const Flag& flag : kFlags)
        find<Button>(m_pRoot, flag.path).pressedAction().tappable(show, [this, flag](Widget&) {
            ChooseLanguage(flag.language);
        });
}

void GmUISettingPop::RefreshSwitches()
{
    for (const auto& [path, option] : kSwitches) {
        const bool on = LocalConfigData::m_pInst->*option;
        const Handle<Widget> button = find(m_pRoot, path).bright(on);
        find(button, "f_on").visible(on);
        find(button, "f_off").visible(!on);
    }
}

void GmUISettingPop::RefreshLangFlagBtn()
{
    for (const auto& [path, language] : kFlags)
        find(m_pRoot, path).bright(language == GmClientModel::m_pInst->GetLanguage());
}

void GmUISettingPop::RefreshGPGBtns()
{
    const bool signedIn = GPGSManager::isSignedIn;
    m_signInButton.bright(!signedIn).tappable(!signedIn, this, &GmUISettingPop::touchSettingPop);
    find<Label>(m_signInButton, "f_logincheck")
        .text(signedIn ? Text::PlayGamesSignedIn : Text::PlayGamesSignIn)
        .color(signedIn ? kSignedInColor : kSignedOutColor);
}

void GmUISettingPop::RefreshIds()
{
    const std::string credential = GPGSManager::isSignedIn
                                       ? GPGSManager::FetchPlayerId()
                                       : UserDefaults::shared().getString(GmLoginSelect::kAccountKey);
    const int64_t userId = GmClientModel::m_pInst->m_MyInfo.m_llUserId;
    find<Label>(m_pRoot, "user_id")
        .text(format("%s-%" PRId64, credential.substr(0, kShownIdCharacters).c_str(), userId));
}

void GmUISettingPop::touchSettingPop(Widget& sender)
{
    playSound(&sender == m_closeButton ? Sound::Close : Sound::Confirm);
    if (&sender == m_closeButton) {
        ShowUI(false);
    } else if (&sender == m_couponButton) {
        Lobby().with(&GmUIMainLayer::ShowCouponEnterPop, true);
    } else {
        GmClientModel::m_pInst->m_bSettingFlag = true;
        GPGSManager::BeginUserInitiatedSignIn();
    }
}

void GmUISettingPop::Toggle(bool& option)
{
    playSound(Sound::Confirm);
    option = !option;
    RefreshSwitches();
    if (&option == &LocalConfigData::m_pInst->m_bMusic)
        option ? playMusic(Music::Lobby) : stopMusic();
}

/// The texts and tables are loaded once, so it shows at the next start.
void GmUISettingPop::ChooseLanguage(Language language)
{
    playSound(Sound::Confirm);
    GmClientModel::m_pInst->SetLang(language);
    Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::LanguageChanged));
    RefreshLangFlagBtn();
}
