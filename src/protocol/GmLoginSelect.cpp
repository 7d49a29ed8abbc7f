/*
 * Carries the sign-in from the login server to the game server. Once connected, it logs in with
 * the Play Games player id or, without one, the stored account key. A login answer is read into an
 * Admission and checked for an account and a recent enough client; then the login session is
 * closed, the game session opened and the account logged in there. A newly made account joins at
 * that hand-over. Refusals lead to the update box, the server-out screen or a failed sign-in.
 */
#include "protocol/GmLoginSelect.h"

#include "engine/core/UserDefaults.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/ScreenEvents.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

namespace {

ScreenEvents& screens()
{
    return GmClientModel::m_pInst->GetScreens();
}

bool isUpToDate(uint16_t requiredVersion)
{
    // An equal version is enough: client 12 passes when 12 is required and fails when 13 is.
    return GmGameInfo::m_pInst->m_wClientVersion >= requiredVersion;
}

/// Nothing unless the key came through byte for byte, so that a damaged answer cannot cost the player the account.
std::optional<std::string> readAccountKey(OxMemStream& payload)
{
    // Two bytes of length come before the text. With the payload at position 10, a key of 5 bytes
    // starts at 12 and has to leave the position at 17; any other end means that the string
    // differs in length from the bytes it was read from.
    const size_t start = payload.GetPosition() + sizeof(uint16_t);
    auto key = payload.Read<std::string>();
    if (payload.IsOverrun() || payload.GetPosition() != start + key.size())
        return std::nullopt;
    return key;
}

void storeAccountKey(const std::optional<std::string>& key)
{
    if (!key)
        return;
    UserDefaults::shared().setString(GmLoginSelect::kAccountKey, *key);
    UserDefaults::shared().flush();
}

std::string readNoticeAddress(OxMemStream& payload, Language language)
{
    std::string english, korean, japanese;
    // All three addresses are read whatever the language, because they follow one another in the
    // payload. English serves for any language but Korean and Japanese.
    payload >> english >> korean >> japanese;
    return language == Language::Korean ? korean : language == Language::Japanese ? japanese : english;
}

} // namespace

/// The answer to either kind of login.
struct GmLoginSelect::Admission {
    explicit Admission(OxMemStream& payload)
    {
        uint16_t unused = 0;
        // The reads follow the order on the wire, and the unused field is read only to step over
        // its two bytes. The key and the notice addresses come after the port.
        payload >> requiredVersion >> unused >> accountId >> host >> port;
        key = readAccountKey(payload);
        noticeAddress = readNoticeAddress(payload, GmClientModel::m_pInst->GetLanguage());
    }

    uint16_t requiredVersion = 0;
    int64_t accountId = kNoId;
    std::string host;
    uint16_t port = 0;
    std::optional<std::string> key;
    std::string noticeAddress;
};

GmLoginSelect::GmLoginSelect(GmNetworkManager& manager, PlayerIdSource playerId)
    : m_manager(manager), m_playerId(std::move(playerId))
{
    Handle(LoginAnswer::CLReqLoginSucc, &GmLoginSelect::CLReqLoginSucc);
    Handle(LoginAnswer::CLReqLoginFail, &GmLoginSelect::CLReqLoginFail);
    Handle(LoginAnswer::CLReqMakeAccountSucc, &GmLoginSelect::CLReqMakeAccountSucc);
    Handle(LoginAnswer::CLReqMakeAccountFail, &GmLoginSelect::CLReqMakeAccountFail);
    Handle(LoginAnswer::CLReqGPGLoginSucc, &GmLoginSelect::CLReqGPGLoginSucc);
    Handle(LoginAnswer::CLReqGPGLoginFail, &GmLoginSelect::CLReqGPGLoginFail);
    Handle(LoginAnswer::CLLoginKeepAlive, &GmLoginSelect::CLLoginKeepAlive);
}

void GmLoginSelect::CLReqLogin(const std::string& key)
{
    Ask(LoginRequest::Login, key);
}

void GmLoginSelect::CLReqGPGLogin(const std::string& playerId)
{
    Ask(LoginRequest::GPGLogin, playerId);
}

void GmLoginSelect::CLReqMakeAccount(const std::string& name)
{
    // Ask returns false while another answer is awaited, so the log line appears only for a
    // request that was sent.
    if (Ask(LoginRequest::MakeAccount, name))
        logLine("CLReqMakeAccount");
}

void GmLoginSelect::CLReqMakeAccountUnique()
{
    if (Ask(LoginRequest::MakeAccountUnique))
        logLine("CLReqMakeAccountUnique");
}

void GmLoginSelect::OnIoConnect()
{
    // The source is called once and its result kept, since it may block.
    if (const std::string playerId = m_playerId(); !playerId.empty())
        CLReqGPGLogin(playerId);
    else
        CLReqLogin(UserDefaults::shared().getString(kAccountKey));
}

void GmLoginSelect::OnIoDisconnect()
{
    logLine("OnIoDisconnect");
    // Once the login is answered this session is meant to close, so a lost connection counts as a
    // failure only while an answer is still due.
    if (IsExistPacketWait())
        m_manager.FailSignIn();
}

void GmLoginSelect::CLReqLoginSucc(OxMemStream& payload)
{
    const Admission admission(payload);
    storeAccountKey(admission.key);
    OnAdmitted(admission);
}

void GmLoginSelect::CLReqGPGLoginSucc(OxMemStream& payload)
{
    // The key in this answer is read, because the notice addresses lie behind it, but not stored.
    // The key on the device stays as it was.
    OnAdmitted(Admission(payload));
}

void GmLoginSelect::CLReqLoginFail(OxMemStream& payload)
{
    OnRefused(payload, "CLReqLoginFail");
}

void GmLoginSelect::CLReqGPGLoginFail(OxMemStream& payload)
{
    OnRefused(payload, "ReqGPGLoginFail");
}

void GmLoginSelect::CLReqMakeAccountSucc(OxMemStream& payload)
{
    int64_t accountId = kNoId;
    std::string host;
    uint16_t port = 0;
    // This answer has no required version and no key, so it skips OnAdmitted and goes straight to
    // the hand-over.
    payload >> accountId >> host >> port;
    HandOver(accountId, host, port);
}

void GmLoginSelect::CLReqMakeAccountFail(OxMemStream& payload)
{
    OnRefusalCode(payload.Read<int8_t>());
}

void GmLoginSelect::OnAdmitted(const Admission& admission)
{
    GmGameInfo::m_pInst->m_strNotice = admission.noticeAddress;
    // The account is checked before the version, so an answer without an account fails the sign-in
    // even if the client is also out of date.
    if (admission.accountId == kNoId)
        m_manager.FailSignIn();
    else if (isUpToDate(admission.requiredVersion))
        HandOver(admission.accountId, admission.host, admission.port);
    else
        screens().ShowUpdateBox();
}

void GmLoginSelect::OnRefused(OxMemStream& payload, const char* logName)
{
    int8_t code = 0;
    uint16_t requiredVersion = 0, unused = 0;
    payload >> code >> requiredVersion >> unused;
    // The version is judged before the code: an outdated client sees the update box whatever the
    // reason for the refusal.
    if (!isUpToDate(requiredVersion)) {
        screens().ShowUpdateBox();
        return;
    }

    logLine("LITTLE_ENDIAN");
    logLine("%s (%d)", logName, code);
    if (code == kServerOutCode) {
        // With this code an account key follows the three fields above. It is read from where they
        // ended, so nothing else may be read from the payload in between.
        storeAccountKey(readAccountKey(payload));
        m_manager.ReleaseLoginSession();
    }
    OnRefusalCode(code);
}

void GmLoginSelect::OnRefusalCode(int8_t code)
{
    if (code == kServerOutCode)
        screens().ShowServerOut();
    else
        m_manager.FailSignIn();
}

void GmLoginSelect::HandOver(int64_t accountId, const std::string& host, uint16_t port)
{
    screens().HideTermsPop();
    m_manager.ReleaseLoginSession();
    // ReqLogin needs an open connection, so it is sent only after the game session has connected.
    if (m_manager.CreateGameSession(host, port))
        m_manager.GetGameSelect().ReqLogin(accountId);
    else
        m_manager.FailSignIn();
}
