/*
 * Presses the buttons of the confirmation handlers and compares the bytes that reach a scripted
 * server. Each check builds its own server and connection, so no earlier request is still awaited
 * when the handler sends.
 */
#include "../protocol/ClientRig.h"
#include "lobby/DuelHandlers.h"
#include "protocol/GmNetworkManager.h"
#include "support/ScriptedPeer.h"

namespace {

/// Does not fit into 32 bits.
constexpr int64_t kId = 0x0102'0304'0506'0708;
// The same number as sent, lowest byte first. All eight bytes differ, so a cut or swapped id is
// noticed.
const std::string kIdBytes = "08 07 06 05 04 03 02 01";

class ConfirmHandlersThreaded : public ClientRig {
protected:
    /// On a new connection, where nothing is awaited.
    void expectSent(const std::function<void()>& answer, uint32_t request, const std::string& payload)
    {
        ScriptedPeer server;
        GmNetworkManager network([] { return std::string(); });
        ASSERT_TRUE(network.CreateGameSession(server.host(), server.port()));
        answer();
        const ScriptedPeer::Packet packet = server.receive();
        EXPECT_EQ(packet.id, request);
        EXPECT_EQ(packet.payload, hex(payload)) << "of request " << request;
    }

    void expectYesSends(MessageBoxTouchEventHandler&& handler, uint32_t request, const std::string& payload)
    {
        expectSent([&] { handler.OnOk(); }, request, payload);
    }
};

} // namespace

TEST_F(ConfirmHandlersThreaded, AReplayIsNamedByItsWholeId)
{
    // Both lists send request 607, and only the last byte tells them apart.
    expectYesSends(MsgBoxEvtHandlerReplayList(kId), 607, kIdBytes + " 00");
    expectYesSends(MsgBoxEvtHandlerMyReplayList(kId), 607, kIdBytes + " 01");
    expectYesSends(MsgBoxEvtHandlerDeleteReplayList(kId), 608, kIdBytes);
}

TEST_F(ConfirmHandlersThreaded, ADuelSaysWhereItCameFromAndWhetherItIsAccepted)
{
    const DuelParty other = {kId, RoomClass::kHigh, "Marigold"};
    // After the id come the room class and the origin, 01 here and 02 for a friend.
    expectYesSends(MsgBoxEvtHandlerDuelSend(other), 48, kIdBytes + " 02 01");
    expectYesSends(MsgBoxEvtHandlerFriendDuelSend(kId, RoomClass::kBeginner), 48, kIdBytes + " 01 02");
    // Cancelling still sends an answer: 00 for the refusal, then the room class.
    expectSent([&] { MsgBoxEvtHandlerDuelRecived(other).OnCancel(); }, 49, kIdBytes + " 00 02");
}
