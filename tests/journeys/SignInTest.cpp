#include "Journey.h"
#include "app/Captions.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "app/services/LocalConfigData.h"
#include "engine/ui/WebView.h"
#include "framework/net/OxMemStream.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameFriends.h"
#include "standin/Servers.h"
#include "support/ScriptedPeer.h"

namespace {

constexpr const char* kField = "nickname_textfield";
constexpr const char* kTermsOk = "eJson_Terms/ok";
constexpr const char* kNicknameOk = "nickname_popup/ok";
constexpr const char* kConnectionLost = "eJson_NetworkOut/back_panel";
constexpr const char* kServerCheck = "eJson_NetworkOut/server_check";

// Gives null unless the panel holds exactly one child and that is a web view. The page is looked
// up anew at each call, so a result should not be kept beyond the closing of the page.
Handle<WebView> openPage()
{
    const Node* holder = Driver::find("web_back_panel");
    return holder && holder->children().size() == 1 ? dynamic_cast<WebView*>(holder->children()[0].get()) : nullptr;
}

// Must come before the loading screen gets to the terms, as it sets the stored consent and taps
// nothing.
void skipTerms()
{
    LocalConfigData::m_pInst->m_bTermsAccepted = true;
}

// Helpers that replace what the field holds, so several names can be tried in a row.
class SignIn : public Journey {
protected:
    void typeNickname(const std::string& nickname)
    {
        tap(kField);
        // The size is in bytes, so a Hangul syllable gets three presses where one would do; the
        // surplus falls on an empty field.
        for (size_t left = textAt(kField).size(); left > 0; --left)
            game().key(Key::Backspace);
        game().type(nickname);
    }

    // Meant for names that are turned down: it reads the reason and closes the box, which would
    // otherwise cover the field for the next try.
    std::string refusalOf(const std::string& nickname)
    {
        typeNickname(nickname);
        tap(kNicknameOk);
        const std::string refusal = message();
        answer("ok");
        return refusal;
    }
};

/// The test plays both servers.
class ScriptedSignInThreaded : public SignIn {
protected:
    void SetUp() override { launchAlone(Language::English); }

    void launchAlone(Language language)
    {
        launch(language, false);
        skipTerms();
    }

    void awaitLogin()
    {
        waitFor(ESceneType::Loading);
        // Waits until the client expects an answer, then takes its request from the peer, so that
        // whatever the test sends next counts as the reply.
        waitUntil([] { return GmNetworkManager::m_pInst->GetLoginSelect().IsExistPacketWait(); });
        m_login->receive();
    }

    // Expects awaitLogin to have run. Account and port are parameters so that a test can give no
    // account or a port where nobody listens; a required version of zero asks for no update.
    void admit(int64_t account, uint16_t gamePort, uint16_t requiredVersion = 0)
    {
        OxMemStream answer;
        // The widths and the order are those of the wire: two 16-bit numbers, the account, the
        // host, the port and the key.
        answer << requiredVersion << uint16_t{0} << account << m_game.host() << gamePort << std::string("key");
        m_login->send(LoginAnswer::CLReqLoginSucc, {answer.GetBytes().begin(), answer.GetBytes().end()});
    }

    void await(Request request)
    {
        // An answer sent before the client awaits it would not meet its request.
        waitUntil([=] { return GmNetworkManager::m_pInst->GetGameSelect().IsAwaiting(request); });
    }

    // Follows awaitLogin and leaves the client waiting for the reply to its game login.
    void reachGameServer()
    {
        admit(1, m_game.port());
        await(Request::Login);
    }

    // Goes one request further than reachGameServer, which it calls itself.
    void reachUserInfo()
    {
        reachGameServer();
        m_game.send(Answer::ReqLoginSucc);
        await(Request::UserInfo);
    }

    // One step lets the last input take effect; then the clock jumps by the whole patience, so
    // silence is tested without sitting it out.
    void stayQuiet()
    {
        step();
        game().skipTime(GmNetworkManager::kSignInPatienceSeconds);
    }

    /// The pop-up comes, and a tap on it starts everything again.
    void expectRetryOffered()
    {
        tap(kConnectionLost);
        EXPECT_EQ(game().scene(), ESceneType::Logo);
    }

    // Unlike a lost connection this offers no retry: the tap ends the game, so nothing can be
    // looked at afterwards.
    void expectServerCheck()
    {
        ASSERT_TRUE(waitFor(kServerCheck));
        tap(kServerCheck);
        EXPECT_TRUE(game().hasEnded());
    }

    // Optional, so that a test can close the fixed login port or put a fresh peer on it. The game
    // server's port is free to vary, since the client learns it from admit.
    std::optional<ScriptedPeer> m_login{GmNetworkManager::kLoginPort};
    ScriptedPeer m_game;
};

class ScriptedThreadedTour : public ScriptedSignInThreaded, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override { launchAlone(GetParam()); }
};

// Runs the scripted tours once in each language, with the language's suffix in the test's name.
INSTANTIATE_TEST_SUITE_P(In, ScriptedThreadedTour,
                         testing::Values(Language::English, Language::Korean, Language::Japanese),
                         [](const auto& info) { return fileSuffix(info.param); });

} // namespace

TEST_P(Tour, ANewPlayerSignsInAndIsKnownTheNextTime)
{
    step(1.7);
    snap("loading");
    waitFor("eJson_Terms");
    snap("terms");
    tap(kTermsOk);
    EXPECT_EQ(message(), textOf(Text::TermsNotAgreed));
    snap("terms-not-agreed");
    answer("ok");
    game().key(Key::Back);
    step(1);
    snap("terms-quit");
    answer("no");
    // Neither server may be contacted before the terms are accepted.
    EXPECT_FALSE(GmNetworkManager::m_pInst->GetLoginSelect().IsConnected() || ConnectedGameSession());

    for (const auto& [button, address] : {std::pair{"go_01", Text::TermsAddress}, {"go_02", Text::PrivacyAddress}}) {
        tap(button);
        ASSERT_TRUE(openPage());
        EXPECT_EQ(openPage()->url(), textOf(address));
        EXPECT_EQ(openPage()->state(), WebView::State::Shown);
        snap(address == Text::TermsAddress ? "terms-page" : "privacy-page");
        tap("eJson_WebPopup/close");
    }
    tap("terms_check");
    tap(kTermsOk);

    waitFor("nickname_popup");
    snap("nickname");
    // The second choice has to replace the first. Button 03 stands for manager 2, counted from
    // zero, which is also the number found in the friend list below.
    tap("manager_selection01");
    tap("manager_selection03");
    EXPECT_TRUE(shows("char_2") && !shows("char_0") && !shows("f_please"));
    tap(kField);
    game().type("새내기ひな7");
    step();
    snap("nickname-chosen");
    tap(kNicknameOk);
    ASSERT_TRUE(waitFor(ESceneType::Match));
    const int64_t account = GmClientModel::m_pInst->m_MyInfo.m_llUserId;

    // Restarted during the first match, the client finds its account again: no terms and no
    // nickname are asked for, and the tutorial match comes back.
    game().restart();
    ASSERT_TRUE(waitFor(ESceneType::Match));
    const GmClientModel& model = *GmClientModel::m_pInst;
    EXPECT_TRUE(model.m_bTutorial);
    EXPECT_EQ(model.m_MyInfo.m_llUserId, account);
    EXPECT_EQ(model.m_MyInfo.m_strNick, "새내기ひな7");
    // The player is kept in the friend list too, as its last entry.
    const Friend& myself = GmGameFriends::m_pInst->m_listFriend.back();
    EXPECT_EQ(myself.m_llUserId, account);
    EXPECT_EQ(myself.m_nManager, 2);
}

TEST_P(Tour, ALostSignInStartsAgainWithAFreshNicknamePopUp)
{
    skipTerms();
    tap("manager_selection02");
    // Compared twice: with the field in use, and after the sign-in has started again.
    const Vec2 home = Driver::find("nickname_popup")->position();
    tap(kField);
    EXPECT_EQ(Driver::find("nickname_popup")->position(), home) << "it stands clear of a keyboard as it is";
    game().type("Half");
    // Cut with a manager chosen and a name half typed, so there is something that the new pop-up
    // must have forgotten.
    servers().cutGameConnections();
    waitFor(kConnectionLost);
    snap("network-out");
    tap(kConnectionLost);
    EXPECT_EQ(game().scene(), ESceneType::Logo);

    ASSERT_TRUE(waitFor("nickname_popup"));
    EXPECT_EQ(Driver::find("nickname_popup")->position(), home);
    EXPECT_EQ(textAt(kField), "");
    EXPECT_TRUE(shows("f_please") && !shows("char_1") && !shows(kConnectionLost));
    tap("manager_selection02");
    tap(kField);
    game().type(kNickname);
    tap(kNicknameOk);
    waitFor(ESceneType::Match);
}

TEST_F(SignIn, BadNamesAreRefusedWithTheReason)
{
    skipTerms();
    waitFor(kField);
    // The order of the checks shows in the answers: length comes first, then forbidden characters
    // and words, then the missing manager. That a name is taken comes up once a manager is chosen.
    EXPECT_EQ(refusalOf(""), textOf(Text::BadLength));
    EXPECT_EQ(refusalOf("가"), textOf(Text::BadLength));
    EXPECT_EQ(refusalOf("O'Neil"), textOf(Text::NicknameNotAllowed));
    EXPECT_EQ(refusalOf("shithead"), textOf(Text::NicknameNotAllowed));
    EXPECT_EQ(refusalOf("Marigold"), textOf(Text::ChooseManagerFirst));
    tap("manager_selection05");
    EXPECT_EQ(refusalOf("Marigold"), textOf(Text::NicknameTaken));

    // Fourteen syllables, 42 bytes: the limit counts characters, and one more is dropped while
    // typing.
    const std::string longest = "가나다라마바사아자차카타파하";
    typeNickname(longest);
    game().type("x");
    EXPECT_EQ(textAt(kField), longest);
    tap(kNicknameOk);
    waitFor(ESceneType::Match);
    EXPECT_EQ(GmClientModel::m_pInst->m_MyInfo.m_strNick, longest);
}

TEST_F(SignIn, ADeviceWithoutANetworkWaitsForOneAtSignInAndGivesUpLater)
{
    skipTerms();
    game().setHasNetwork(false);
    waitFor(kConnectionLost);
    // Without a network the client does not even try to connect.
    EXPECT_THAT(servers().traffic(), testing::IsEmpty());
    EXPECT_FALSE(ConnectedGameSession());
    game().setHasNetwork(true);
    tap(kConnectionLost);
    enterLobby();

    // Switched off before the cut, so that the loss already finds no network. From the lobby the
    // same pop-up then ends the game, where at sign-in it waited.
    game().setHasNetwork(false);
    servers().cutGameConnections();
    tap(kConnectionLost);
    EXPECT_TRUE(game().hasEnded());
}

TEST_F(SignIn, TheHiddenButtonsLeadToAGuestsLobbyOrOnToTheServers)
{
    const auto press = [this](const char* name) {
        waitFor("eJson_Terms");
        EXPECT_FALSE(shows(name));
        // The buttons are hidden and cannot be tapped, so the screen's handler is called with the
        // button itself.
        LoadingScreen()->touchWiram(*find<Button>(LoadingScreen(), name).get());
    };
    press("g_login");
    EXPECT_EQ(message(), textOf(Text::AskGuestLogin));
    answer("yes");
    EXPECT_EQ(game().scene(), ESceneType::Lobby);
    // A guest gets into the lobby without any game server.
    EXPECT_TRUE(GmClientModel::m_pInst->m_bGuest && !ConnectedGameSession());

    game().restart();
    // This button passes the terms unticked and goes on to the nickname.
    press("wiram_login");
    waitFor("nickname_popup");
    EXPECT_FALSE(shows("eJson_Terms"));
}

TEST_F(SignIn, ASecondLossOnTheReconnectLogoCanBeRetried)
{
    enterLobby();
    servers().cutGameConnections();
    waitFor(kConnectionLost);
    // Arranged before the tap, because the second cut has to strike while the reconnect logo is
    // showing.
    servers().cutGameConnectionsAtFrame(2);
    tap(kConnectionLost);
    EXPECT_EQ(game().scene(), ESceneType::ReconnectLogo);
    tap(kConnectionLost);
    waitFor(ESceneType::Lobby);
    EXPECT_FALSE(shows(kConnectionLost));
}

TEST_P(Tour, TheServersNoticeOpensInTheLobby)
{
    enterLobby();
    // The notice is expected on coming back, so a first visit makes the account.
    game().restart();
    ASSERT_TRUE(waitFor("eJson_WebPopup"));
    step(1);
    ASSERT_TRUE(openPage());
    EXPECT_EQ(openPage()->url(), std::string("package:pages/notice_") + fileSuffix(GetParam()) + ".html");
    snap("notice");

    tap("eJson_WebPopup/close");
    game().key(Key::Back); // Its question waits in the queue, which the notice must have released.
    EXPECT_EQ(message(), textOf(Text::AskQuit));
}

TEST_P(Tour, TheSpinnerShieldsTheLobbyWhileAnAnswerIsAwaited)
{
    constexpr auto kAwaited = static_cast<uint16_t>(Request::LadderRank);
    enterLobby();
    // Entered by hand with no request sent, so no answer will clear it and the spinner stays until
    // it is removed below.
    ConnectedGameSession()->AddWaitProtocal(kAwaited);
    tap("eJson_Main/start");
    EXPECT_TRUE(shows("eJson_Waiting") && !shows("eJson_StartClassPop"));
    snap("spinner");

    ConnectedGameSession()->RemoveWaitProtocal(kAwaited);
    tap("eJson_Main/start");
    EXPECT_TRUE(!shows("eJson_Waiting") && shows("eJson_StartClassPop"));
}

TEST_F(SignIn, TheBackKeyAsksBeforeQuittingAndItsBoxIsModal)
{
    tap("go_01");
    // With a page open, the back key must not bring up the question about quitting.
    game().key(Key::Back);
    EXPECT_FALSE(shows("eJson_SmallMsgBox"));
    tap("eJson_WebPopup/close");

    game().key(Key::Back);
    EXPECT_EQ(message(), textOf(Text::AskQuit));
    // Aimed at the tick box beneath the question. If it got through, the terms would count as
    // agreed and the next "ok" would bring no message.
    tap("terms_check");
    answer("no");
    tap(kTermsOk);
    EXPECT_EQ(message(), textOf(Text::TermsNotAgreed)) << "the tap went through the box";

    game().key(Key::Back);
    answer("yes");
    EXPECT_TRUE(game().hasEnded());
}

TEST_F(SignIn, APageThatDoesNotLoadSaysSoAndCanBeClosed)
{
    tap("go_01");
    ASSERT_TRUE(openPage());
    // An address that the page cannot load, put in place of the terms; the notice then appears as
    // the page's own text.
    openPage()->loadUrl("file:///etc/passwd");
    step();
    EXPECT_EQ(openPage()->text(), textOf(Text::PageNotLoaded));
    tap("eJson_WebPopup/close");
    EXPECT_FALSE(shows("eJson_WebPopup"));
}

TEST_F(ScriptedSignInThreaded, AnUnreachableLoginServerOffersARetry)
{
    // Frees the port, so the connection itself fails and no request is ever made.
    m_login.reset();
    waitFor(kConnectionLost);
    game().key(Key::Back);
    EXPECT_FALSE(shows("eJson_SmallMsgBox"));
    expectRetryOffered();
    // The retry meets the same closed port and must offer another.
    expectRetryOffered();
}

TEST_F(ScriptedSignInThreaded, EveryFailureAtTheLoginServerOffersARetry)
{
    // A map runs through its cases by name, not as written here, so none may rely on the one
    // before.
    const std::map<std::string, std::function<void()>> failures = {
        {"hangs up", [this] { m_login->hangUp(); }},
        {"is silent", [this] { stayQuiet(); }},
        {"refuses", [this] { m_login->send(LoginAnswer::CLReqLoginFail, hex("FE 0000 0000")); }},
        {"has no account", [this] { admit(kNoId, m_game.port()); }},
        {"names a dead game server", [this] { admit(1, ScriptedPeer().port()); }},
    };
    for (const auto& [name, fail] : failures) {
        SCOPED_TRACE(name);
        awaitLogin();
        fail();
        expectRetryOffered();
        // The old peer has been used up, or has hung up, so the next round gets a new one.
        // Emplacing destroys the old one first, which frees the port for it.
        m_login.emplace(GmNetworkManager::kLoginPort);
    }
}

TEST_F(ScriptedSignInThreaded, ARefusedGameLoginOffersARetry)
{
    awaitLogin();
    reachGameServer();
    m_game.send(Answer::ReqLoginFail, hex("FF"));
    expectRetryOffered();
}

TEST_F(ScriptedSignInThreaded, ARefusedProfileOffersARetry)
{
    awaitLogin();
    reachUserInfo();
    m_game.send(Answer::ReqUserInfoFail);
    expectRetryOffered();
}

TEST_F(ScriptedSignInThreaded, AnUnansweredNameCheckOffersARetry)
{
    awaitLogin();
    reachUserInfo();
    m_game.send(Answer::ReqUserInfoSucc); // Every field reads as empty, the nickname too.
    tap("manager_selection01");
    typeNickname(kNickname);
    tap(kNicknameOk);
    // The name has been sent for checking, and silence at this late stage has to be noticed like
    // silence at the login.
    stayQuiet();
    expectRetryOffered();
}

TEST_P(ScriptedThreadedTour, AnOldClientIsSentToTheStore)
{
    awaitLogin();
    // The answer names a working game server as well, but the required version of 1 goes first: no
    // game session is opened.
    admit(1, m_game.port(), 1);
    EXPECT_EQ(message(), textOf(Text::UpdateRequired));
    step(1);
    snap("update-required");
    answer("ok");
    EXPECT_THAT(game().openedPages(), testing::SizeIs(1));
    // Closing the message leads nowhere else; the loading screen keeps the demand in view.
    EXPECT_EQ(textAt("loadingdisc"), textOf(Text::UpdateRequired));
    snap("update-awaited");
    EXPECT_FALSE(ConnectedGameSession());
}

TEST_P(ScriptedThreadedTour, ALoginServerBeingServicedEndsTheGame)
{
    awaitLogin();
    // Code FD announces servicing and brings up the server check, where FE in the table of
    // failures leads to a retry.
    m_login->send(LoginAnswer::CLReqLoginFail, hex("FD 0000 0000 0100 'k"));
    waitFor(kServerCheck);
    // The picture comes before the check, whose tap ends the game.
    snap("server-check");
    expectServerCheck();
}

TEST_F(ScriptedSignInThreaded, AGameServerBeingServicedEndsTheGame)
{
    awaitLogin();
    reachGameServer();
    // The game server uses the same code for servicing as the login server, while its FF offers a
    // retry.
    m_game.send(Answer::ReqLoginFail, hex("FD"));
    expectServerCheck();
}
