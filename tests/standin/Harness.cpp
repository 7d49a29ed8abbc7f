/*
 * Drives the servers by polling them from the test's own thread, and talks to them over real TCP
 * sockets. Sending and receiving poll the servers in turn with the socket, while the clock moves
 * only in pass() and leap(). Line gathers what arrives in an inbox, from which take() and ask()
 * pick packets by id. Player builds on that: it gets a ticket from the login server, then connects
 * to the port named there and reads the answers field by field.
 */
#include "Harness.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace standin {
namespace {

constexpr int kStepMillis = 100;
constexpr int kMostPolls = 100'000;

} // namespace

void Stage::restart()
{
    // The old servers must be gone before the new ones are built, or both would hold the same port
    // and data folder at once. Clock and folder carry over, but connections of open Lines do not.
    m_servers.reset();
    m_servers = std::make_unique<Servers>(options());
    ASSERT_EQ(m_servers->error(), "");
}

void Stage::pass(double seconds)
{
    // Whole steps only: 0.25 seconds take three polls and end 0.3 seconds on, and 0 seconds do not
    // poll at all.
    for (const int64_t end = m_now + static_cast<int64_t>(seconds * 1000); m_now < end;) {
        m_now += kStepMillis;
        m_servers->poll();
    }
}

void Stage::leap(int64_t seconds)
{
    m_now += seconds * 1000;
    m_servers->poll();
}

Options Stage::options()
{
    // The clock refers to this Stage, which must therefore stay at its address as long as the
    // servers live.
    return {privateLoopbackHost(), m_folder.path(), [this] { return m_now; }};
}

Received& Received::skip(int count)
{
    while (count-- > 0)
        u8();
    return *this;
}

Line::Line(Stage& stage, uint16_t port) : m_stage(stage), m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    const int on = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(port), {inet_addr(stage.options().host.c_str())}};
    socklen_t size = sizeof address;
    EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The system chose the local port during connect(); it is how receive() finds this line among
    // the servers' traffic.
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_ownPort = ntohs(address.sin_port);
}

Line::~Line()
{
    close(m_socket);
}

void Line::send(const Packet& packet)
{
    Bytes frame;
    m_framing.write(packet.id(), packet.payload(), frame);
    sendRaw(frame);
    receive();
}

// MSG_NOSIGNAL makes a write to a closed line an error instead of a SIGPIPE, which would by
// default kill the test process. Bytes that a test passes here directly have not gone through
// m_framing.
void Line::sendRaw(const Bytes& bytes)
{
    ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    m_stage->poll();
}

/// Until the servers have all of ours and we have all of theirs, or the line is closed.
void Line::receive()
{
    for (int poll = 0; poll < kMostPolls && !m_closed; ++poll) {
        m_stage->poll();
        uint8_t buffer[4096];
        const ssize_t size = recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        // 0 means that the other end has closed, EAGAIN that nothing has come yet. Frames taken
        // before the close stay in the inbox.
        m_closed = size == 0 || (size < 0 && errno != EAGAIN);
        m_framing.feed({buffer, static_cast<size_t>(std::max<ssize_t>(size, 0))});
        while (auto frame = m_framing.take())
            m_inbox.push_back(*frame);
        // Both directions must agree in one look: with 3 frames sent by the servers and 2 taken
        // here the loop goes on, so silence alone does not count as done.
        for (const Traffic& line : m_stage->traffic())
            if (line.clientPort == m_ownPort && line.received == m_framing.framesWritten() &&
                line.sent == m_framing.framesTaken())
                return;
    }
    EXPECT_TRUE(m_closed) << "frames are still under way";
}

Received Line::take(Tell id)
{
    if (!has(id)) {
        ADD_FAILURE() << "packet " << static_cast<int>(id) << " did not come";
        return Received({});
    }
    const auto found = std::find_if(m_inbox.begin(), m_inbox.end(), [=](auto& frame) { return Tell{frame.id} == id; });
    Frame frame = std::move(*found);
    m_inbox.erase(found);
    return Received(std::move(frame));
}

Received Line::ask(const Packet& request, Tell answer)
{
    // An older packet with the same id would be taken for the answer, so leftovers must be taken
    // or drained first.
    send(request);
    return take(answer);
}

bool Line::has(Tell id)
{
    receive();
    return std::any_of(m_inbox.begin(), m_inbox.end(), [=](const Frame& frame) { return Tell{frame.id} == id; });
}

std::vector<Tell> Line::drain()
{
    receive();
    std::vector<Tell> ids;
    for (; !m_inbox.empty(); m_inbox.pop_front())
        ids.push_back(Tell{m_inbox.front().id});
    return ids;
}

bool Line::isClosed()
{
    receive();
    return m_closed;
}

Ticket visitLoginServer(Stage& stage, const std::string& credential, LoginAsk by)
{
    Line line(stage, kLoginPort);
    Received answer =
        line.ask(Packet(by).text(credential), by == LoginAsk::ByKey ? Tell::SignedIn : Tell::SignedInByPlayGames);
    EXPECT_EQ(answer.i16(), 0) << "the required version";
    Ticket ticket{answer.skip(2).i64()};
    EXPECT_EQ(answer.text(), stage.options().host);
    ticket.port = static_cast<uint16_t>(answer.i16());
    ticket.key = answer.text();
    for (const std::string language : {"en", "kr", "jp"})
        EXPECT_EQ(answer.text(), "package:pages/notice_" + language + ".html");
    EXPECT_TRUE(answer.skip(3 * 2).isSpent());
    return ticket;
}

Profile readProfile(Received info)
{
    Profile profile{info.skip(8).text()};
    info.text();
    profile.dia = info.i32();
    profile.coins = info.i64();
    profile.wornBadge = info.i64();
    profile.wins = info.skip(8).i32();
    profile.losses = info.i32();
    profile.flags = info.skip(4).i64();
    profile.score = info.skip(4 + 4).i32();
    profile.region = info.i16();
    // Read in a statement of its own, since the operands of != have no fixed order and the second
    // read must come after this skip.
    const int64_t myStamp = info.skip(2 + 3 * 2 + 2 * 2 + 1).i64();
    profile.seasonEnded = myStamp != info.i64();
    for (int left = info.skip(2 + 2).i16(); left > 0; --left)
        profile.managerKinds.push_back(info.skip(8 + 8).i16());
    for (int left = info.i16(); left > 0; --left, info.skip(2 + 5 * 2))
        profile.badgeLevels.push_back(info.skip(8 + 8).i16());
    for (int left = info.i16(); left > 0; --left, info.skip(4 + 2 + 4))
        profile.friends.push_back(info.skip(8 + 1 + 8).text());
    profile.reEnters = info.u8() == 1;
    profile.ladder = info.skip(4).i32();
    profile.skin = info.i16();
    EXPECT_TRUE(info.isSpent());
    return profile;
}

Player::Player(Stage& stage, const std::string& nickname)
    : nickname(nickname), ticket(visitLoginServer(stage, "")), m_stage(stage)
{
    reconnect();
    m_line->ask(Packet(Ask::FirstNickname).text(nickname).i16(0), Tell::FirstNicknameSet);
    m_line->ask(Packet(Ask::UserInfo), Tell::UserInfo);
    m_line->ask(Packet(Ask::FinishTutorial).i8(0), Tell::TutorialFinished);
    m_line->drain();
}

Profile Player::reconnect()
{
    m_line = std::make_unique<Line>(m_stage, ticket.port);
    m_line->ask(Packet(Ask::Login).i64(ticket.id).i8(1).i16(0), Tell::LoggedIn);
    return readProfile(m_line->ask(Packet(Ask::UserInfo), Tell::UserInfo));
}

std::vector<Letter> Player::mailbox()
{
    Received list = m_line->ask(Packet(Ask::Mailbox), Tell::Mailbox);
    std::vector<Letter> letters;
    // Braces evaluate their items from left to right, which is what keeps the reads of a letter in
    // packet order.
    for (int left = list.i16(); left > 0; --left)
        letters.push_back({list.i64(), list.skip(8 + 2 + 2).i16(), list.i16(), list.i16(), list.text()});
    EXPECT_TRUE(list.isSpent());
    return letters;
}

} // namespace standin
