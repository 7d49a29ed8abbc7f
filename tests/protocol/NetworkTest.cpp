/*
 * Drives the client's network code against scripted servers on loopback and checks both the bytes
 * it sends and what it then shows, logs and stores. A test either opens the game session directly
 * or goes through a login server whose answer names the game server. The usual path is a request
 * from the client, receipt at the peer, an answer from the peer, and then frames run by hand until
 * the client has taken it in. Peers hand over packets in order of arrival, so an unexpected packet
 * fails the next expectation.
 */
#include "ClientRig.h"
#include "app/services/GmLuaRegister.h"
#include "engine/core/UserDefaults.h"
#include "protocol/GmNetworkManager.h"
#include "support/Eventually.h"
#include "support/ScriptedPeer.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class NetworkRig : public ClientRig {
protected:
    NetworkRig() { GmLuaRegister::m_pInst = &m_settings; }

    /// Runs frames.
    void runUntil(auto condition)
    {
        // The network goes first, so the model sees in the same frame what a packet has changed.
        // The condition is tested after both updates, so at least one frame runs even when it
        // already holds. A timeout returns from this helper but does not by itself leave the
        // calling test.
        ASSERT_TRUE(eventually([&] {
            m_network.Update();
            m_model.Update();
            return condition();
        }));
    }

    static void expectPacket(ScriptedPeer& server, uint32_t id, std::string_view payload)
    {
        // Takes the next packet, whichever it is. In the expected text a quote mark begins literal
        // characters, so "0200 'ab" stands for the bytes 02 00 61 62.
        const ScriptedPeer::Packet packet = server.receive();
        EXPECT_EQ(packet.id, id);
        EXPECT_EQ(packet.payload, hex(payload)) << "of packet " << id;
    }

    ScriptedPeer m_gameServer;
    GmLuaRegister m_settings{privateLoopbackHost()};
    std::string m_playerId;
    // The id is read through the lambda when the manager asks for it, so a test can still set
    // m_playerId after construction. The string is declared first and therefore outlives the
    // manager.
    GmNetworkManager m_network{[this] { return m_playerId; }};
    GmClientSelect& m_game = m_network.GetGameSelect();
};

class GameSessionThreaded : public NetworkRig {
protected:
    // Connecting sends no packet that the tests would have to skip: the first one expected is that
    // of the first request.
    void SetUp() override { ASSERT_TRUE(m_network.CreateGameSession(m_gameServer.host(), m_gameServer.port())); }
};

class SignInThreaded : public NetworkRig {
protected:
    static constexpr const char* kOldKey = "old-secret";

    SignInThreaded() { UserDefaults::shared().setString("reversiid", kOldKey); }

    // Builds the payload of a successful login: version, a zero, account, game server address, key
    // and six notice pages. The tests expect version 0 to be let in and version 1 to end in the
    // update screen.
    Bytes admission(uint16_t version, int64_t account, uint16_t port) const
    {
        OxMemStream payload;
        payload << version << uint16_t{0} << account << m_gameServer.host() << port << "new-secret";
        payload << "en.html"
                << "kr.html"
                << "jp.html"
                << ""
                << ""
                << "";
        return {payload.GetBytes().begin(), payload.GetBytes().end()};
    }

    /// The login server answers and closes at once, as a real one may.
    void signIn(std::optional<LoginAnswer> answer, const Bytes& payload)
    {
        ASSERT_TRUE(m_network.CreateLoginSession());
        // The request is taken before the answer goes out, and kept for the tests that check its
        // id and payload. Without an answer the server just hangs up.
        m_request = m_loginServer.receive();
        if (answer)
            m_loginServer.send(*answer, payload);
        m_loginServer.hangUp();
        runUntil([&] { return !m_network.GetLoginSelect().IsConnected(); });
    }

    /// As the next launch would find it.
    static std::string storedKey()
    {
        // Loading first means that a key which was set but not saved does not count.
        UserDefaults::shared().load();
        return UserDefaults::shared().getString("reversiid");
    }

    // CreateLoginSession takes no port, so the peer has to listen on the one the client has built
    // in.
    ScriptedPeer m_loginServer{GmNetworkManager::kLoginPort};
    ScriptedPeer::Packet m_request;
};

constexpr bool kAwaited = true;
constexpr bool kUnawaited = false;

// One row of the request table: the id on the wire, whether the client then waits for an answer,
// the expected payload, and the call that sends it.
struct RequestCase {
    uint32_t id;
    bool awaited;
    // Numbers stand low byte first at their width on the wire: 300 in two bytes is 2C01, and -1 in
    // eight bytes is FF eight times. Text follows its two-byte length.
    const char* payload;
    void (*send)(GmClientSelect&);
};

// The lambda captures nothing, which lets it convert to the plain function pointer in RequestCase.
// Commas inside the call's own parentheses do not split the macro argument.
#define SEND(call) [](GmClientSelect& game) { game.call; }

// clang-format off
const RequestCase kRequests[] = {
    {6, kAwaited, "0100000000000000 01 0000", SEND(ReqLogin(1))},
    {7, kAwaited, "", SEND(ReqUserInfo())},
    {8, kAwaited, "0200 'ab 0300", SEND(ReqFirstSelectCharAndNick("ab", 3))},
    {9, kAwaited, "02 0100 'a 0000", SEND(ReqSimpleTargetUserInfo({"a", std::string()}))},
    {10, kAwaited, "0500", SEND(ReqChangeRegion(5))},
    {11, kAwaited, "02 05", SEND(ReqEnterRoom(2, 5))},
    {12, kAwaited, "", SEND(ReqMakeRoom())},
    {14, kAwaited, "", SEND(ReqLeaveRoom())},
    {15, kAwaited, "", SEND(ReqReEnterGame())},
    {16, kAwaited, "03 04", SEND(ReqReverce(3, 4))},
    {17, kAwaited, "02", SEND(ReqEmoticon(2))},
    {18, kUnawaited, "", SEND(ReqGameOver())},
    {19, kAwaited, "2C01", SEND(ReqBuyCoin(300))},
    {20, kAwaited, "", SEND(ReqBuyGold())},
    {21, kAwaited, "02", SEND(ReqChargeHeartByDiamond(2))},
    {22, kAwaited, "07", SEND(ReqBuyBadge(7))},
    {23, kAwaited, "04", SEND(ReqBuyChar(4))},
    {24, kAwaited, "0900000000000000", SEND(ReqUpgradeBadge(9))},
    {25, kAwaited, "0200 'ab", SEND(ReqChangeNick("ab"))},
    {26, kAwaited, "FFFFFFFFFFFFFFFF", SEND(ReqChangeBadge(-1))},
    {27, kAwaited, "0900000000000000", SEND(ReqBadgeInitOption(9))},
    {28, kAwaited, "0900000000000000", SEND(ReqChangeManager(9))},
    {29, kAwaited, "", SEND(ReqInitRecord())},
    {30, kUnawaited, "", SEND(ReqKeep())},
    {31, kAwaited, "", SEND(ReqOpenKeep())},
    {32, kAwaited, "0900000000000000", SEND(ReqUseKeep(9))},
    {33, kAwaited, "02 0100000000000000 0200000000000000", SEND(ReqUseKeepArray({1, 2}))},
    {34, kAwaited, "02 0700", SEND(ReqRandomGift(2, 7))},
    {35, kAwaited, "00", SEND(ReqTutorialComplete(0))},
    {36, kAwaited, "01 1E000000", SEND(ReqMyLeagueRankByOffset(30, 1))},
    {37, kAwaited, "0C00 1E000000", SEND(ReqRegionRankByOffset(12, 30))},
    {38, kAwaited, "0300", SEND(ReqRegionChangeByDiamond(3))},
    {39, kAwaited, "0300", SEND(ReqAppellations(3))},
    {43, kUnawaited, "01 00 03", SEND(ReqAward(1, 0, 3))},
    {44, kUnawaited, "0900000000000000 0100", SEND(ReqFireUser(9, 1))},
    {45, kUnawaited, "", SEND(ReqInviteUserCnt())},
    {46, kUnawaited, "0200 0800000000000000 0300000000000000", SEND(ReqLastResetTimeStampAndAward())},
    {47, kAwaited, "0900000000000000 01", SEND(ReqTargetUserInfo(9, 1))},
    {48, kAwaited, "0900000000000000 01 02", SEND(ReqDuel(9, 1, 2))},
    {49, kAwaited, "0900000000000000 01 02", SEND(ReqDuelReply(9, 1, 2))},
    {50, kUnawaited, "", SEND(ReqDuelSenderTimeOver())},
    {500, kUnawaited, "0100 'a 0100 'b 0100 'c 04", SEND(ReqUpdateUserInfo("a", "b", "c", 4))},
    {501, kUnawaited, "0100 'a 0100 'b 03", SEND(ReqWiramInvite("a", "b", 3))},
    {502, kAwaited, "0100 0900000000000000", SEND(ReqFriendRankScore({9}))},
    {600, kAwaited, "07000000", SEND(ReqEnterObserver(7))},
    {601, kAwaited, "", SEND(ReqLeaveObserver())},
    {602, kAwaited, "0200 'ab", SEND(ReqExistNickName("ab"))},
    {603, kAwaited, "1E000000", SEND(ReqWatchingRoomList(30))},
    {604, kAwaited, "07000000 0100 'a", SEND(ReqReplaySave(7, "a"))},
    {605, kAwaited, "0100", SEND(ReqReplayList(1))},
    {606, kAwaited, "", SEND(ReqReplayListMy())},
    {607, kAwaited, "0900000000000000 01", SEND(ReqReplayTarget(9, 1))},
    {608, kAwaited, "0900000000000000", SEND(ReqRemoveReplay(9))},
    {609, kAwaited, "", SEND(ReqDayArchivement())},
    {610, kAwaited, "", SEND(ReqAllArchivement())},
    {611, kAwaited, "01000000 05000000", SEND(ReqArchiveReward(1, 5))},
    {612, kUnawaited, "0900000000000000", SEND(ReqSendHeart(9))},
    {613, kUnawaited, "FFFF", SEND(ReqChangeSkin(-1))},
    {614, kAwaited, "", SEND(ReqMySkinList())},
    {615, kAwaited, "", SEND(ReqMyAppellationList())},
    {616, kAwaited, "0100", SEND(ReqReplayListByTimePriority(1))},
    {617, kAwaited, "0100", SEND(ReqLadderRank(1))},
    {618, kUnawaited, "0900000000000000", SEND(ReqFriend(9))},
    {619, kUnawaited, "0900000000000000", SEND(ReqRemoveGmFriend(9))},
    {620, kUnawaited, "0900000000000000 01", SEND(ReqFriendAnswer(9, 1))},
    {621, kAwaited, "", SEND(ReqFriendAddListAndRecommend())},
    {622, kAwaited, "0200 'ab", SEND(ReqSearchUser("ab"))},
    {623, kAwaited, "3200", SEND(ReqIncreaseRechargeAbleheartCnt(50))},
    {624, kUnawaited, "08", SEND(ReqChangeLang(8))},
    {625, kAwaited, "0200 'ab", SEND(ReqCouponAward("ab"))},
    {626, kAwaited, "0200 'ab", SEND(ReqGPGSync("ab"))},
};
// clang-format on

} // namespace

TEST_F(GameSessionThreaded, EveryRequestHasItsBytes)
{
    // Request 46 carries the friend list: the count 2, then 8 and 3, in the order added here and
    // not sorted.
    m_friends.AddFriend({.m_llUserId = 8});
    m_friends.AddFriend({.m_llUserId = 3});
    for (const RequestCase& request : kRequests) {
        request.send(m_game);
        expectPacket(m_gameServer, request.id, request.payload);
        EXPECT_EQ(m_game.IsWaitingFor(request.id), request.awaited) << request.id;
        // The peer sends no answers here, so the wait is lifted by hand. Left in place, it would
        // hold back the next awaited request.
        m_game.RemoveWaitProtocal(request.id);
    }
}

TEST_F(GameSessionThreaded, KnowsEveryAnswerOfTheProtocolAndNoOther)
{
    // Both ends of a run belong to it. The lengths 12, 62, 13, 6, 40, 3, 15 and 1 add up to the
    // 152 checked below.
    constexpr std::pair<int, int> kRuns[] = {{5, 16},    {19, 80},   {87, 99},   {500, 505},
                                             {700, 739}, {742, 744}, {746, 760}, {8889, 8889}};
    int known = 0;
    // The counter is wider than the ids, since a 16-bit one would wrap from 65535 to 0 and the
    // loop would not end.
    for (int id = 0; id <= UINT16_MAX; ++id) {
        const bool listed = std::ranges::any_of(kRuns, [id](auto run) { return run.first <= id && id <= run.second; });
        EXPECT_EQ(m_game.Knows(static_cast<Answer>(id)), listed) << id;
        known += listed;
    }
    EXPECT_EQ(known, 152);
}

// While one awaited request is open, a second is dropped, whereas one that needs no answer still
// goes out.
TEST_F(GameSessionThreaded, OnlyOneRequestIsAwaitedAtATime)
{
    m_game.ReqExistNickName("ab");
    m_game.ReqEnterRoom(1, 0);
    m_game.ReqKeep();
    expectPacket(m_gameServer, 602, "0200 'ab");
    // The keep request comes directly after the nickname request, so the room request between them
    // was not sent. It was not queued either, or "01 00" would arrive below ahead of "02 00".
    expectPacket(m_gameServer, 30, "");
    EXPECT_THAT(m_screens.take(), ElementsAre("wait"));

    // Answer 706 ends the wait for request 602, after which a room can be asked for again.
    m_gameServer.send(706);
    runUntil([&] { return !m_game.IsExistPacketWait(); });
    EXPECT_TRUE(SendWhenConnected(&GmClientSelect::ReqEnterRoom, 2, 0));
    expectPacket(m_gameServer, 11, "02 00");
    EXPECT_THAT(m_screens.take(), ElementsAre("wait over", "wait"));
}

// A packet that cannot be read is logged and must not stop the two behind it.
TEST_F(GameSessionThreaded, EachUpdateDispatchesOnePacket)
{
    m_gameServer.send(81, hex("010203"));
    m_gameServer.send(8889, hex("2A0000F0"));
    // The id is 74425, whose low 16 bits are 8889, so it is handled like the packet before it.
    // With no payload to echo, the reply carries zero.
    m_gameServer.send(0x1'0000 + 8889);
    // Each pass ends at the first Update that reports a packet, so three passes take exactly the
    // three sent.
    for (int packet = 0; packet < 3; ++packet)
        ASSERT_TRUE(eventually([&] { return m_game.Update(); }));

    EXPECT_THAT(m_log.text(), HasSubstr("GetPacket Error : dwProtocol(81), ar.get_offset(0), size(3)"));
    expectPacket(m_gameServer, 8891, "2A0000F0");
    expectPacket(m_gameServer, 8891, "00000000");
    EXPECT_THAT(m_screens.take(), IsEmpty());
}

TEST_F(GameSessionThreaded, ALossIsShownOnceAfterTheLastAnswerAndTheClientCanReconnect)
{
    m_game.ReqMakeRoom();
    // Taken off the peer here so that the login sent by Reconnect is the next packet it receives.
    m_gameServer.receive();
    m_gameServer.send(Answer::ReqMakeRoomSucc);
    m_gameServer.hangUp();
    runUntil([&] { return !m_game.IsConnected(); });
    // One more frame, in which the loss must not be shown a second time.
    m_model.Update();
    EXPECT_THAT(m_screens.take(), ElementsAre("wait", "wait over", "network out"));
    EXPECT_FALSE(SendWhenConnected(&GmClientSelect::ReqUserInfo));

    // Reconnect signs in with the id from the model, so 7 turns up as the first byte of packet 6.
    // The address is still known from CreateGameSession.
    m_model.m_MyInfo.m_llUserId = 7;
    m_network.ReleaseGameSession();
    ASSERT_TRUE(m_network.Reconnect());
    expectPacket(m_gameServer, 6, "0700000000000000 01 0000");
}

TEST_F(SignInThreaded, HandsOverToTheGameServerAndKeepsTheKey)
{
    m_model.SetLang(Language::Japanese);
    EXPECT_FALSE(m_network.Reconnect()) << "no game server is known yet";
    // The account 0x0102 has two different bytes, so the 02 01 expected below also proves the byte
    // order.
    signIn(LoginAnswer::CLReqLoginSucc, admission(0, 0x0102, m_gameServer.port()));

    EXPECT_EQ(m_request.id, 1u);
    EXPECT_EQ(m_request.payload, hex("0A00 'old-secret"));
    expectPacket(m_gameServer, 6, "0201000000000000 01 0000");
    EXPECT_THAT(m_screens.take(), ElementsAre("hide terms", "wait"));
    // Japanese takes the third of the pages in the admission.
    EXPECT_EQ(m_info.m_strNotice, "jp.html");
    EXPECT_EQ(storedKey(), "new-secret");
    // Both the old and the new key contain this word, so neither may appear in the log.
    EXPECT_THAT(m_log.text(), Not(HasSubstr("secret")));
}

// A player id switches the login to request 1001, which carries that id instead of the key. The
// key in the answer is then not stored.
TEST_F(SignInThreaded, APlayGamesLoginLeavesTheKeyAlone)
{
    m_playerId = "g1";
    signIn(LoginAnswer::CLReqGPGLoginSucc, admission(0, 5, m_gameServer.port()));
    EXPECT_EQ(m_request.id, 1001u);
    EXPECT_EQ(m_request.payload, hex("0200 'g1"));
    expectPacket(m_gameServer, 6, "0500000000000000 01 0000");
    // Read from memory, because the fixture sets the old key without flushing it.
    EXPECT_EQ(UserDefaults::shared().getString("reversiid"), kOldKey);
}

TEST_F(SignInThreaded, EveryFailureEndsInSomethingOnScreen)
{
    using enum LoginAnswer;
    // The temporary peer is gone at the end of this statement, which leaves a port with nobody
    // listening.
    const uint16_t closedPort = ScriptedPeer().port();
    const struct {
        const char* what;
        std::optional<LoginAnswer> answer;
        Bytes payload;
        std::vector<std::string> shown;
        // The key expected in the store afterwards. A readable new key replaces the old one even
        // when the player gets no further. A damaged one does not: "0500 'k" announces five
        // characters and holds one, so the old key stays.
        const char* key;
    } cases[] = {
        {"no answer", {}, {}, {"network out"}, kOldKey},
        {"no account", CLReqLoginSucc, admission(0, -1, m_gameServer.port()), {"network out"}, "new-secret"},
        {"no game server", CLReqLoginSucc, admission(0, 5, closedPort), {"hide terms", "network out"}, "new-secret"},
        {"old client", CLReqLoginSucc, admission(1, 5, m_gameServer.port()), {"update"}, "new-secret"},
        {"old client, refused", CLReqLoginFail, hex("FD 0100 0000"), {"update"}, kOldKey},
        {"refused", CLReqLoginFail, hex("FE 0000 0000"), {"network out"}, kOldKey},
        {"server out", CLReqLoginFail, hex("FD 0000 0000 0100 'k"), {"server out"}, "k"},
        {"server out, no key", CLReqLoginFail, hex("FD 0000 0000"), {"server out"}, kOldKey},
        {"server out, key cut", CLReqLoginFail, hex("FD 0000 0000 0500 'k"), {"server out"}, kOldKey},
        {"server out, key damaged", CLReqLoginFail, hex("FD 0000 0000 0200 00 'k"), {"server out"}, kOldKey},
        {"answer cut", CLReqLoginSucc, hex("0000 0000 05"), {"hide terms", "network out"}, kOldKey},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        UserDefaults::shared().setString("reversiid", kOldKey);
        // Written out because storedKey() loads from the store, and several cases expect the
        // client to leave the old key there.
        UserDefaults::shared().flush();
        signIn(failure.answer, failure.payload);
        EXPECT_THAT(m_screens.take(), ElementsAreArray(failure.shown));
        EXPECT_EQ(storedKey(), failure.key);
        EXPECT_FALSE(m_game.IsConnected());
    }
}

// Answering the server's ping is not enough: without an answer to the login itself, the sign-in is
// given up once the patience has run out.
TEST_F(SignInThreaded, ASilentServerCountsAsLost)
{
    ASSERT_TRUE(m_network.CreateLoginSession());
    m_loginServer.receive();
    m_loginServer.send(8888, hex("07000000"));
    ASSERT_TRUE(eventually([&] { return m_network.GetLoginSelect().Update(); }));
    expectPacket(m_loginServer, 8890, "07000000");

    // Moves the test clock, runs a frame, and gives what has been shown since the last look. The
    // steps add up, so the loss is due exactly when the patience is reached, and the 100 seconds
    // after it must not repeat it.
    const auto wait = [&](int seconds) {
        m_time.advance(seconds);
        runUntil([] { return true; });
        return m_screens.take();
    };
    EXPECT_THAT(wait(0), IsEmpty());
    EXPECT_THAT(wait(GmNetworkManager::kSignInPatienceSeconds - 1), IsEmpty());
    EXPECT_THAT(wait(1), ElementsAre("network out"));
    EXPECT_THAT(wait(100), IsEmpty());
}
