#pragma once

#include "protocol/GmSession.h"

#include <functional>
#include <string>

class GmNetworkManager;

/// The id of the player who is signed in to Play Games, or an empty one. It may block.
using PlayerIdSource = std::function<std::string()>;

/// The connection to the login server, which names the account and the game server and is then closed.
class GmLoginSelect final : public GmSession<GmLoginSelect, LoginRequest, LoginAnswer> {
public:
    /// Where the user defaults keep the account key. It is the player's only credential, and is never logged.
    static constexpr const char* kAccountKey = "reversiid";

    GmLoginSelect(GmNetworkManager& manager, PlayerIdSource playerId);

    void CLReqLogin(const std::string& key);
    void CLReqGPGLogin(const std::string& playerId);
    void CLReqMakeAccount(const std::string& name);
    void CLReqMakeAccountUnique();

private:
    struct Admission;

    void OnIoConnect() override;
    void OnIoDisconnect() override;

    void CLReqLoginSucc(OxMemStream& payload);
    void CLReqLoginFail(OxMemStream& payload);
    void CLReqGPGLoginSucc(OxMemStream& payload);
    void CLReqGPGLoginFail(OxMemStream& payload);
    void CLReqMakeAccountSucc(OxMemStream& payload);
    void CLReqMakeAccountFail(OxMemStream& payload);
    void CLLoginKeepAlive(OxMemStream& payload) { EchoKeepAlive(payload); }

    void OnAdmitted(const Admission& admission);
    void OnRefused(OxMemStream& payload, const char* logName);
    void OnRefusalCode(int8_t code);
    void HandOver(int64_t accountId, const std::string& host, uint16_t port);

    GmNetworkManager& m_manager;
    PlayerIdSource m_playerId;
};
