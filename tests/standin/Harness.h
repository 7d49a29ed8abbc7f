#pragma once

#include "standin/Servers.h"
#include "standin/net/Frames.h"
#include "standin/net/Packet.h"
#include "standin/play/Position.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <deque>

namespace standin {

/// Servers on a private address, with a clock that the test moves.
class Stage {
public:
    Stage() { restart(); }

    /// On the same data folder.
    void restart();
    /// Moves the clock in small steps, or for `leap` in one.
    void pass(double seconds);
    void leap(int64_t seconds);

    Servers* operator->() { return m_servers.get(); }
    Options options();

private:
    TemporaryFolder m_folder;
    int64_t m_now = 1'800'000'000'000;
    std::unique_ptr<Servers> m_servers;
};

/// A received packet, read field by field.
struct Received : Frame, Reader {
    explicit Received(Frame frame) : Frame(std::move(frame)), Reader(payload) {}

    /// By bytes.
    Received& skip(int count);
    /// Every byte was read, and no more.
    bool isSpent() const { return atEnd() && !overrun(); }
};

/// One real socket to the servers.
class Line {
public:
    Line(Stage& stage, uint16_t port);
    Line(const Line&) = delete;
    ~Line();

    void send(const Packet& packet);
    void sendRaw(const Bytes& bytes);
    /// Takes the oldest packet with that id out of those received; the test fails when there is none.
    Received take(Tell id);
    Received ask(const Packet& request, Tell answer);
    bool has(Tell id);
    /// The ids of all that was received and not taken, which is forgotten.
    std::vector<Tell> drain();
    bool isClosed();

private:
    void receive();

    Stage& m_stage;
    int m_socket;
    uint16_t m_ownPort = 0;
    bool m_closed = false;
    Framing m_framing;
    std::deque<Frame> m_inbox;
};

struct Ticket {
    int64_t id = 0;
    uint16_t port = 0;
    std::string key;
};

Ticket visitLoginServer(Stage& stage, const std::string& credential, LoginAsk by = LoginAsk::ByKey);

/// What tests look at in the user information.
struct Profile {
    std::string nickname;
    int32_t dia = 0;
    int64_t coins = 0;
    int64_t wornBadge = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int64_t flags = 0;
    int32_t score = 0;
    int16_t region = 0;
    bool seasonEnded = false;
    std::vector<int> managerKinds;
    std::vector<int> badgeLevels;
    std::vector<std::string> friends;
    bool reEnters = false;
    int32_t ladder = 0;
    int16_t skin = 0;
};

struct Letter {
    int64_t id = 0;
    int goods = 0;
    int amount = 0;
    int text = 0;
    std::string sender;
};

/// A player who has a nickname, has finished the tutorial, and stands in the lobby with nothing left to read.
class Player {
public:
    Player(Stage& stage, const std::string& nickname);

    /// On a new connection, without the login server.
    Profile reconnect();
    std::vector<Letter> mailbox();
    Balances balances() { return m_stage->balances(nickname).value(); }
    void setBalances(const Balances& balances) { m_stage->setBalances(nickname, balances); }

    Line* operator->() { return m_line.get(); }

    std::string nickname;
    Ticket ticket;

private:
    Stage& m_stage;
    std::unique_ptr<Line> m_line;
};

Profile readProfile(Received info);

} // namespace standin
