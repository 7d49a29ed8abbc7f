/*
 * Plays the server's side of a connection from a test's script, over a real socket. The
 * constructor starts listening, and a client is accepted when the first send or receive needs it.
 * `frame` builds the same layout that `receive` takes apart: a plain length, then an encrypted
 * sequence, id and payload. After `hangUp` the listener stays open, so the next send or receive
 * takes the client's next connection.
 */
#include "support/ScriptedPeer.h"

#include "framework/net/OxCrypt.h"
#include "framework/net/OxMemStream.h"
#include "framework/net/OxPacket.h"
#include "support/Sandbox.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

using namespace OxFrame;

namespace {

// Limits how long an accept, a read or a write blocks, so that a silent client fails the test
// instead of hanging it.
constexpr timeval kPatience{.tv_sec = 30};
constexpr int kOn = 1;

} // namespace

// Words are pairs of hex digits, or literal text after a quote: "0A 'Hi 0102" gives the bytes 0A
// 48 69 01 02. Literal text cannot hold a space, since that ends the word.
Bytes hex(std::string_view text)
{
    Bytes bytes;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word.front() == '\'')
            bytes.insert(bytes.end(), word.begin() + 1, word.end());
        else
            for (size_t i = 0; i < word.size(); i += 2)
                bytes.push_back(static_cast<uint8_t>(std::stoi(word.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

ScriptedPeer::ScriptedPeer(uint16_t port)
    : m_host(privateLoopbackHost()), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // A connection inherits these from its listener.
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    setsockopt(m_listener, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    setsockopt(m_listener, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    setsockopt(m_listener, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);

    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(m_host.c_str())}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(m_listener, SOMAXCONN), 0);
    // With port 0 the system picks a free one, so the real number has to be read back.
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer()
{
    if (m_client)
        close(*m_client);
    close(m_listener);
}

Bytes ScriptedPeer::frame(uint32_t sequence, uint32_t id, const Bytes& payload)
{
    OxMemStream header;
    // The length counts the whole header, its own field included: 5 bytes of payload after three
    // fields of 4 bytes give 17.
    header << static_cast<int32_t>(kHeaderSize + payload.size()) << static_cast<int32_t>(sequence)
           << static_cast<int32_t>(id);
    Bytes bytes = payload;
    bytes.insert(bytes.begin(), header.GetBytes().begin(), header.GetBytes().end());
    // The length stays readable, because the receiving side needs it before it can fetch and
    // decrypt the rest.
    OxCrypt::Encrypt(&bytes[kLengthSize], &bytes[kLengthSize], bytes.size() - kLengthSize);
    return bytes;
}

void ScriptedPeer::sendBytes(const Bytes& bytes)
{
    EXPECT_EQ(::send(client(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

Bytes ScriptedPeer::receiveBytes(size_t count)
{
    Bytes bytes(count);
    // Waits for the full count, so a shorter result means that the connection ended or the wait
    // ran out.
    const ssize_t received = recv(client(), bytes.data(), count, MSG_WAITALL);
    EXPECT_FALSE(received < 0 && errno == EAGAIN) << "the client has sent nothing";
    bytes.resize(std::max<ssize_t>(received, 0));
    return bytes;
}

ScriptedPeer::Packet ScriptedPeer::receive()
{
    const Bytes lengthField = receiveBytes(kLengthSize);
    // A negative length becomes a huge one in the cast, and so fails the upper limit below.
    const auto length = static_cast<size_t>(OxMemStream(lengthField).Read<int32_t>());
    if (length < kHeaderSize || length > kLongestSent)
        return {};

    Bytes rest = receiveBytes(length - kLengthSize);
    if (rest.size() < length - kLengthSize)
        return {};
    OxCrypt::Decrypt(rest.data(), rest.data(), rest.size());
    OxMemStream header(rest);
    // Braces evaluate from left to right, so the sequence is read before the id; between
    // parentheses the order would be open.
    return {static_cast<uint32_t>(header.Read<int32_t>()), static_cast<uint32_t>(header.Read<int32_t>()),
            Bytes(rest.begin() + kHeaderSize - kLengthSize, rest.end())};
}

void ScriptedPeer::hangUp()
{
    // Closing with bytes unread would reset the connection, and could take back what has just been sent.
    uint8_t unread[kLongestSent];
    while (recv(client(), unread, sizeof unread, MSG_DONTWAIT) > 0) {
    }
    close(client());
    m_client.reset();
    m_sequence = 0;
}

int ScriptedPeer::client()
{
    if (!m_client) {
        m_client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        EXPECT_GE(*m_client, 0) << "no client has connected";
    }
    return *m_client;
}
