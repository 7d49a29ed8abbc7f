/*
 * Drives the login and game sessions from one place. CreateLoginSession starts a sign-in, the
 * login session's handlers then call back to close it and open the game session, and Update pumps
 * whichever is connected. Each Update also measures how long a sign-in has gone unanswered and
 * gives it up after the limit. The session objects live as long as the manager; only their
 * connections open and close.
 */
#include "protocol/GmNetworkManager.h"

#include "app/services/GmLuaRegister.h"
#include "engine/core/Clock.h"
#include "platform/GPGSManager.h"
#include "protocol/model/GmClientModel.h"

#include <algorithm>

namespace {

constexpr int kPauseAfterEndMilliseconds = 50;

void endAndPause(OxSelect& session)
{
    session.End();
    // Blocks the calling thread for 50 milliseconds each time a session is ended through here.
    Clock::sleep(kPauseAfterEndMilliseconds);
}

bool connectSession(OxSelect& session, const char* server, const std::string& host, uint16_t port)
{
    if (session.BeginTcp(host, port))
        return true;
    endAndPause(session);
    logLine("BeginTcp Failed(%s) : %s, %d, or Check AndroidManifest, or Server Firewall reg exception", server,
            host.c_str(), port);
    return false;
}

std::string playGamesPlayerId()
{
    return GPGSManager::isSignedIn ? GPGSManager::FetchPlayerId() : std::string();
}

} // namespace

GmNetworkManager::GmNetworkManager() : GmNetworkManager(playGamesPlayerId) {}

// The login session receives the manager while it is still being built. That works because its
// constructor only keeps the reference and calls nothing on it.
GmNetworkManager::GmNetworkManager(PlayerIdSource playerId)
    : m_pLoginSelect(std::make_unique<GmLoginSelect>(*this, std::move(playerId))),
      m_pGameSelect(std::make_unique<GmClientSelect>())
{
    m_pInst = this;
}

GmNetworkManager::~GmNetworkManager()
{
    endAndPause(*m_pLoginSelect);
    endAndPause(*m_pGameSelect);
    // A manager created later may have taken over m_pInst, and that one must not be cleared.
    if (m_pInst == this)
        m_pInst = nullptr;
}

void GmNetworkManager::Update()
{
    // Two separate statements, so that a packet from the game server does not keep the login
    // session from being pumped, as a single || expression would.
    const bool fromGame = m_pGameSelect->IsConnected() && m_pGameSelect->Update();
    const bool fromLogin = m_pLoginSelect->IsConnected() && m_pLoginSelect->Update();
    WatchSignIn(fromGame || fromLogin);
}

bool GmNetworkManager::CreateLoginSession()
{
    logLine("CreateLoginSession");
    m_silentSince.reset();
    return connectSession(*m_pLoginSelect, "Login", GmLuaRegister::m_pInst->m_strServerIp, kLoginPort);
}

bool GmNetworkManager::CreateGameSession(const std::string& host, uint16_t port)
{
    // Kept before the attempt, so that ReCreateGameSession can also retry a connection that
    // failed.
    m_strGameHost = host;
    m_wGamePort = port;
    // A new connection gets the full patience, not what was left of an earlier silence.
    m_silentSince.reset();
    return connectSession(*m_pGameSelect, "Game", host, port);
}

bool GmNetworkManager::ReCreateGameSession()
{
    return !m_strGameHost.empty() && CreateGameSession(m_strGameHost, m_wGamePort);
}

bool GmNetworkManager::Reconnect()
{
    if (!ReCreateGameSession())
        return false;
    m_pGameSelect->ReqLogin(GmClientModel::m_pInst->m_MyInfo.m_llUserId);
    return true;
}

void GmNetworkManager::ReleaseLoginSession()
{
    if (!m_pLoginSelect->IsConnected())
        return;
    endAndPause(*m_pLoginSelect);
    logLine("ReleaseLoginSession");
}

void GmNetworkManager::ReleaseGameSession()
{
    endAndPause(*m_pGameSelect);
    logLine("ReleaseGameSession");
}

void GmNetworkManager::FailSignIn()
{
    m_pLoginSelect->End();
    m_pGameSelect->End();
    GmClientModel::m_pInst->m_bNetworkOut = true;
}

bool GmNetworkManager::IsSigningIn() const
{
    constexpr Request kSteps[] = {Request::Login, Request::UserInfo, Request::ExistNickName,
                                  Request::FirstSelectCharAndNick, Request::ReEnterGame};
    // Any wait on the login session counts, but on the game session only the steps above do.
    return m_pLoginSelect->IsExistPacketWait() ||
           std::ranges::any_of(kSteps, [this](Request step) { return m_pGameSelect->IsAwaiting(step); });
}

/// The screens that are up during sign-in have no way out, so a server that never answers counts as lost.
void GmNetworkManager::WatchSignIn(bool heardFromServer)
{
    // Any packet restarts the count. If silence is first noted at second 100, nothing happens at
    // 129 and the sign-in fails at 130.
    if (heardFromServer || !IsSigningIn()) {
        m_silentSince.reset();
    } else if (!m_silentSince) {
        m_silentSince = Clock::seconds();
    } else if (Clock::seconds() - *m_silentSince >= kSignInPatienceSeconds) {
        logLine("no answer to the sign-in in %d seconds", kSignInPatienceSeconds);
        FailSignIn();
    }
}

GmClientSelect* ConnectedGameSession()
{
    GmNetworkManager* manager = GmNetworkManager::m_pInst;
    return manager && manager->GetGameSelect().IsConnected() ? &manager->GetGameSelect() : nullptr;
}
