#pragma once

#include "protocol/GmClientSelect.h"
#include "protocol/GmLoginSelect.h"

#include <memory>
#include <utility>

/// Owns the two sessions: opens, pumps and closes them. Needs the client model and the game info. Rendering thread
/// only.
class GmNetworkManager {
public:
    static constexpr uint16_t kLoginPort = 8399;
    /// How long a server may stay silent during sign-in.
    static constexpr int kSignInPatienceSeconds = 30;

    static inline GmNetworkManager* m_pInst = nullptr;

    /// Takes the player id from `GPGSManager`.
    GmNetworkManager();
    explicit GmNetworkManager(PlayerIdSource playerId);
    ~GmNetworkManager();

    /// Once a frame.
    void Update();

    /// Connects to the login server that `GmLuaRegister` names, which starts the sign-in.
    bool CreateLoginSession();
    bool CreateGameSession(const std::string& host, uint16_t port);
    /// To the game server of the last `CreateGameSession`.
    bool ReCreateGameSession();
    /// `ReCreateGameSession`, and then the game login of the account in the model.
    bool Reconnect();
    void ReleaseLoginSession();
    void ReleaseGameSession();
    /// Gives up on both servers; the model's next update shows the network-out pop-up.
    void FailSignIn();

    GmClientSelect& GetGameSelect() { return *m_pGameSelect; }
    GmLoginSelect& GetLoginSelect() { return *m_pLoginSelect; }

private:
    bool IsSigningIn() const;
    void WatchSignIn(bool heardFromServer);

    std::unique_ptr<GmLoginSelect> m_pLoginSelect;
    std::unique_ptr<GmClientSelect> m_pGameSelect;
    std::string m_strGameHost;
    uint16_t m_wGamePort = 0;
    /// Set while a sign-in waits for a server.
    std::optional<int64_t> m_silentSince;
};

/// The game session while there is one and it is connected; otherwise null.
GmClientSelect* ConnectedGameSession();

/// `SendWhenConnected(&GmClientSelect::ReqLadderRank, page)`. False, with nothing sent, when there is no connection.
template <class... Parameters, class... Arguments>
bool SendWhenConnected(void (GmClientSelect::*request)(Parameters...), Arguments&&... arguments)
{
    GmClientSelect* session = ConnectedGameSession();
    if (session)
        (session->*request)(std::forward<Arguments>(arguments)...);
    return session != nullptr;
}
