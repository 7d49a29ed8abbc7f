/*
 * Turns a credential into an account and answers with its id and the address of the game server.
 * An unknown key or Play Games id opens a new account instead of failing. The id handed back lets
 * the caller tell the game server whose login to expect.
 */
#include "standin/LoginServer.h"

#include "standin/world/Residents.h"

namespace standin {
namespace {

constexpr int kRequiredVersion = 0;
constexpr int kBadCredentials = -1;
constexpr int64_t kFirstCoins = 5000;
constexpr int32_t kFirstDia = 100;
constexpr size_t kKeyLength = 32;
constexpr const char* kLanguages[] = {"en", "kr", "jp"};

/// Not from the world's dice, whose seed is no secret.
std::string newKey()
{
    // The 16 digits divide the range of random_device evenly, so the remainder favours none. At 4
    // bits a digit, 32 digits hold 128 bits.
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device entropy;
    std::string key;
    while (key.size() < kKeyLength)
        key += kDigits[entropy() % kDigits.size()];
    return key;
}

} // namespace

LoginServer::LoginServer(World& world, std::string host, uint16_t gamePort)
    : m_world(world), m_host(std::move(host)), m_gamePort(gamePort)
{
}

std::optional<AccountId> LoginServer::handle(ConnectionId connection, const Frame& frame)
{
    const auto ask = static_cast<LoginAsk>(frame.id);
    const std::string credential = Reader(frame.payload).text();
    if (ask == LoginAsk::ByKey) {
        const Account* known = m_world.findByCredential(&Account::key, credential);
        const Account& account = known ? *known : openAccount();
        // Sends the account's own key, not the credential received, so a client with an unknown
        // key learns its new one.
        return admit(connection, Tell::SignedIn, account.id, account.key);
    }
    if (ask == LoginAsk::ByPlayGames && !credential.empty()) {
        const Account* known = m_world.findByCredential(&Account::playGamesId, credential);
        Account& account = known ? m_world.edit(known->id) : openAccount();
        account.playGamesId = credential;
        // The key goes out empty here, even for a new account, which openAccount has given one.
        return admit(connection, Tell::SignedInByPlayGames, account.id, {});
    }
    // Only an empty credential gets this far, as the branch above returns. Other request ids get
    // no answer.
    if (ask == LoginAsk::ByPlayGames)
        m_world.send(connection, Packet(Tell::PlayGamesRefused).i8(kBadCredentials).i16(kRequiredVersion).i16(kUnread));
    return std::nullopt;
}

Account& LoginServer::openAccount()
{
    Account& account = m_world.addAccount();
    account.key = newKey();
    account.coins = kFirstCoins;
    account.dia = kFirstDia;
    account.hearts = account.heartCap;
    account.homeRegion = account.season.league = kFirstRegion;
    account.titles = {account.title};
    return account;
}

AccountId LoginServer::admit(ConnectionId connection, Tell answer, AccountId id, const std::string& key)
{
    Packet packet(answer);
    packet.i16(kRequiredVersion).i16(kUnread).i64(id).text(m_host).i16(m_gamePort).text(key);
    // One page for each language, in the order of kLanguages: "en" gives
    // package:pages/notice_en.html.
    for (const std::string language : kLanguages)
        packet.text("package:pages/notice_" + language + ".html");
    m_world.send(connection, packet.text({}).text({}).text({}));
    return id;
}

} // namespace standin
