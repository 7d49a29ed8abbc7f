#include "framework/net/OxSelect.h"
#include "support/Eventually.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <sys/ioctl.h>

#include <numeric>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Bytes join(std::initializer_list<Bytes> pieces)
{
    Bytes bytes;
    for (const Bytes& piece : pieces)
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

/// The framing alone, with the test deciding where each read ends.
class Framing : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_session.TcpBind() && m_session.Connect(m_peer.host(), m_peer.port())); }

    /// The ids of the packets that one read of these bytes yields.
    std::vector<uint32_t> feed(const Bytes& bytes)
    {
        m_peer.sendBytes(bytes);
        EXPECT_TRUE(eventually([&] {
            int pending = 0;
            ioctl(m_session.GetSocket(), FIONREAD, &pending);
            return pending == std::ssize(bytes);
        }));
        EXPECT_TRUE(m_session.ReadPacketForEventSelect());
        std::vector<uint32_t> ids;
        while (m_session.GetPacket(m_packet))
            ids.push_back(m_packet.m_protocol);
        return ids;
    }

    ScriptedPeer m_peer;
    OxPacketSession m_session;
    OxPacket m_packet;
};

struct CountingSession : OxSelect {
    void OnIoDisconnect() override { ++losses; }
    int losses = 0;
};

class SessionThreaded : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_session.BeginTcp(m_peer.host(), m_peer.port())); }

    std::vector<uint32_t> readUntilLost()
    {
        std::vector<uint32_t> ids;
        EXPECT_TRUE(eventually([&] {
            for (OxPacket packet; m_session.ReadPacket(packet);)
                ids.push_back(packet.m_protocol);
            return !m_session.IsConnected();
        }));
        return ids;
    }

    LogCapture m_log;
    ScriptedPeer m_peer;
    CountingSession m_session;
};

} // namespace

TEST(OxCircularQueue, HoldsFortyNinePacketsInOrder)
{
    OxCircularQueue ring;
    EXPECT_FALSE(ring.Push(0, Bytes(8193)));
    for (uint32_t id = 1; id <= 49; ++id)
        ASSERT_TRUE(ring.Push(id, Bytes(8000, 7)));
    EXPECT_FALSE(ring.Push(50, {}));

    OxPacket packet;
    for (uint32_t id = 1; id <= 120; ++id) {
        ASSERT_TRUE(ring.Pop(packet));
        EXPECT_EQ(packet.m_protocol, id);
        EXPECT_EQ(packet.m_length, id <= 49 ? 8000u : 10u);
        ASSERT_TRUE(ring.Push(id + 49, Bytes(10)));
    }
}

TEST_F(Framing, SpeaksLiteralFrames)
{
    const Bytes frame = hex("0E000000 6AE3D283727AFC939324"); // Sequence 1, id 6, payload FF 80.
    EXPECT_THAT(feed(frame), ElementsAre(6));
    EXPECT_THAT(m_packet.GetBytes(), ElementsAre(0xFF, 0x80));

    EXPECT_FALSE(m_session.WritePacket(9, Bytes(8180))) << "too long, and takes no sequence number";
    ASSERT_TRUE(m_session.WritePacket(6, hex("FF 80")));
    EXPECT_EQ(m_peer.receiveBytes(frame.size()), frame);
    ASSERT_TRUE(m_session.WritePacket(9, Bytes(8179, 3)));
    EXPECT_EQ(m_peer.receive().payload, Bytes(8179, 3));
}

TEST_F(Framing, ReassemblesWhereverAReadEnds)
{
    EXPECT_TRUE(m_session.ReadPacketForEventSelect()) << "nothing to read is no broken connection";
    const Bytes longest = ScriptedPeer::frame(3, 30, Bytes(8180, 5));
    const auto piece = [&](int from, int to) { return Bytes(longest.begin() + from, longest.begin() + to); };
    EXPECT_THAT(feed(join({ScriptedPeer::frame(1, 10), ScriptedPeer::frame(2, 20), piece(0, 2)})), ElementsAre(10, 20));
    EXPECT_THAT(feed(piece(2, 8191)), IsEmpty());
    EXPECT_THAT(feed(piece(8191, 8192)), ElementsAre(30));
    EXPECT_THAT(m_packet.GetBytes(), testing::ElementsAreArray(Bytes(8180, 5)));
}

TEST_F(Framing, AnImpossibleLengthDropsAllThatWasRead)
{
    uint32_t sequence = 0;
    for (const char* length : {"00000000", "0B000000", "01200000", "FFFFFFFF"}) {
        EXPECT_THAT(feed(join({hex(length), ScriptedPeer::frame(++sequence, 1)})), IsEmpty()) << length;
        EXPECT_THAT(feed(ScriptedPeer::frame(++sequence, 2)), ElementsAre(2)) << length;
    }
}

TEST_F(Framing, AStaleFrameIsDroppedAndEndsThePass)
{
    using Peer = ScriptedPeer;
    EXPECT_THAT(feed(join({Peer::frame(7, 1), Peer::frame(7, 2), Peer::frame(8, 3)})), ElementsAre(1));
    EXPECT_THAT(feed(Peer::frame(0x8000'0000, 4)), ElementsAre(3, 4));
}

TEST_F(SessionThreaded, ABurstArrivesWholeAndThenTheLossIsReportedOnce)
{
    std::vector<uint32_t> ids(500);
    std::iota(ids.begin(), ids.end(), 1);
    for (const uint32_t id : ids)
        m_peer.send(id, Bytes(20));
    m_peer.hangUp();

    EXPECT_EQ(readUntilLost(), ids);
    EXPECT_THAT(readUntilLost(), IsEmpty());
    EXPECT_EQ(m_session.losses, 1);
}

TEST_F(SessionThreaded, EndFreesAThreadThatWaitsForRoomAndTheSessionStartsAfresh)
{
    Bytes burst;
    for (uint32_t sequence = 1; sequence <= 100; ++sequence)
        burst = join({burst, ScriptedPeer::frame(sequence, 1)});
    m_peer.sendBytes(burst);
    OxPacket packet;
    ASSERT_TRUE(eventually([&] { return m_session.ReadPacket(packet); }));
    m_session.WritePacket(1, {});
    m_session.AddWaitProtocal(1);
    m_session.End();
    m_peer.hangUp();
    EXPECT_FALSE(m_session.IsExistPacketWait());
    EXPECT_FALSE(m_session.WritePacket(1, {}));

    ASSERT_TRUE(m_session.BeginTcp(m_peer.host(), m_peer.port()));
    m_session.WritePacket(2, {});
    EXPECT_EQ(m_peer.receive().sequence, 1u);
    m_peer.send(3);
    EXPECT_TRUE(eventually([&] { return m_session.ReadPacket(packet) && packet.m_protocol == 3; }));
    EXPECT_EQ(m_session.losses, 0);
}

TEST_F(SessionThreaded, APeerThatStopsReadingGetsWholeFramesAndThenALoss)
{
    const Bytes payload(8179, 9);
    uint32_t sent = 0;
    while (m_session.WritePacket(5, payload))
        ++sent;
    for (uint32_t sequence = 1; sequence <= sent; ++sequence) {
        const ScriptedPeer::Packet packet = m_peer.receive();
        ASSERT_EQ(packet.sequence, sequence);
        ASSERT_EQ(packet.payload, payload);
    }
    EXPECT_FALSE(m_session.WritePacket(5, payload)) << "and raises no SIGPIPE";
    readUntilLost();
    EXPECT_EQ(m_session.losses, 1);
}
