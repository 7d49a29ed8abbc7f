#pragma once

#include "standin/net/Traffic.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

/// Worth coins and dia, once for each account.
constexpr char kSampleCoupon[] = "WELCOME";

struct Options {
    /// A loopback address.
    std::string host = "127.0.0.1";
    std::string dataFolder;
    /// Milliseconds since 1970. Every deadline of the game is measured on it.
    std::function<int64_t()> clock;
    uint32_t seed = 1;
};

struct Balances {
    int64_t coins = 0;
    int32_t dia = 0;
    int32_t hearts = 0;
    int32_t experience = 0;

    bool operator==(const Balances&) const = default;
};

/// The local login and game servers. They have no thread of their own: they work inside `run` or `poll`.
class Servers {
public:
    /// Listens at once, and founds a world when the data folder holds none.
    explicit Servers(Options options);
    ~Servers();

    /// Why the servers could not start, such as a port in use; empty when they did. Nothing else may be called then.
    const std::string& error() const;

    /// Serves until SIGINT or SIGTERM; `ready` is called once those are caught.
    void run(const std::function<void()>& ready);
    /// Does what the clock has made due, answers what has arrived, and returns without waiting.
    void poll();
    /// Every open connection. Nothing is under way when a client's own counts match these.
    std::vector<Traffic> traffic() const;

    // For tests.

    void cutGameConnections();
    /// The same, in place of the `nth` game frame from now in either direction; 1 is the next.
    void cutGameConnectionsAtFrame(int nth);
    std::optional<Balances> balances(const std::string& nickname);
    /// A connected client is told its new coins, dia and hearts. False when nobody has that nickname.
    bool setBalances(const std::string& nickname, const Balances& balances);
    /// Of the match that this player is in: 64 of '0' for dark, '1' for light and '.', row by row.
    std::optional<std::string> board(const std::string& nickname);
    /// Makes the residents play to lose against players.
    void letPlayersWin(bool yielding);

private:
    class Parts;

    std::unique_ptr<Parts> m_parts;
};

} // namespace standin
