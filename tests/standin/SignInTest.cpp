/*
 * Signs accounts in, cuts connections and starts servers under bad conditions, to check what is
 * kept and what is refused. A visit to the login server yields a ticket with an id, a key and a
 * port; a `Line` to that port then logs in with the id before its other requests are answered. The
 * key finds the same account again, even after the stage has restarted.
 */
#include "Harness.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

TEST(StandinSignIn, ANewAccountIsNamedOnceAndFoundAgainAfterARestart)
{
    Stage stage;
    const Ticket ticket = visitLoginServer(stage, "");
    Line line(stage, ticket.port);
    EXPECT_TRUE(line.ask(Packet(Ask::Login).i64(ticket.id), Tell::LoggedIn).skip(1 + 2 + 2 + 4 + 4).isSpent());
    const Profile fresh = readProfile(line.ask(Packet(Ask::UserInfo), Tell::UserInfo));
    EXPECT_EQ(std::tuple(fresh.nickname, fresh.flags, fresh.ladder, fresh.skin, fresh.seasonEnded),
              std::tuple("", 0, 5000, -1, false));

    for (const char* refused : {"x", "fifteen letters", "two\nlines", "bad\xFF", "cornerking"})
        line.ask(Packet(Ask::FirstNickname).text(refused).i16(0), Tell::FirstNicknameRefused);
    // The name is acceptable here, so it is the 5 that is refused; 3 is accepted below and comes
    // back as the manager kind.
    line.ask(Packet(Ask::FirstNickname).text("Ada").i16(5), Tell::FirstNicknameRefused);
    EXPECT_EQ(line.ask(Packet(Ask::CheckNickname).text("달빛토끼"), Tell::NicknameChecked).i8(), 1);
    // Punctuation that has a meaning in SQL must come back unchanged after the restart.
    line.ask(Packet(Ask::FirstNickname).text("Ada';--").i16(3), Tell::FirstNicknameSet);
    line.ask(Packet(Ask::FirstNickname).text("Twice").i16(1), Tell::FirstNicknameRefused);

    stage.restart();
    const Ticket again = visitLoginServer(stage, ticket.key);
    EXPECT_EQ(std::tuple(again.id, again.key, again.port), std::tuple(ticket.id, ticket.key, ticket.port));
    EXPECT_NE(visitLoginServer(stage, "").id, ticket.id);
    Line second(stage, again.port);
    second.send(Packet(Ask::Login).i64(again.id));
    const Profile named = readProfile(second.ask(Packet(Ask::UserInfo), Tell::UserInfo));
    EXPECT_EQ(named.nickname, "Ada';--");
    EXPECT_THAT(named.managerKinds, ElementsAre(3));
    EXPECT_THAT(named.badgeLevels, ElementsAre(0));
}

TEST(StandinSignIn, AchievementsComeUnaskedOnlyAfterTheLoginServer)
{
    Stage stage;
    Player ada(stage, "Ada");
    ada.reconnect();
    const auto afterReconnect = ada->drain();
    EXPECT_THAT(afterReconnect, Contains(Tell::GameInfo));
    EXPECT_THAT(afterReconnect, Not(Contains(Tell::DailyAchievements)));

    Line line(stage, visitLoginServer(stage, ada.ticket.key).port);
    line.send(Packet(Ask::Login).i64(ada.ticket.id));
    line.send(Packet(Ask::UserInfo));
    // No answer has been taken from this line, so the drain lists what came in its order, with the
    // UserInfo at the end.
    const auto afterStart = line.drain();
    EXPECT_THAT(afterStart, IsSupersetOf({Tell::GameInfo, Tell::DailyAchievements, Tell::OverallAchievements}));
    EXPECT_EQ(afterStart.back(), Tell::UserInfo);
    EXPECT_TRUE(ada->isClosed()) << "the newer login takes the account over";
}

TEST(StandinSignIn, APlayGamesPlayerBelongsToOneAccount)
{
    Stage stage;
    Player ada(stage, "Ada");
    Player bob(stage, "Bob");
    ada->ask(Packet(Ask::SyncPlayGames).text("g123"), Tell::PlayGamesSynced);
    EXPECT_EQ(visitLoginServer(stage, "g123", LoginAsk::ByPlayGames).id, ada.ticket.id);
    // An unknown player gets a new account, whose id is above that of the last one made.
    EXPECT_GT(visitLoginServer(stage, "g456", LoginAsk::ByPlayGames).id, bob.ticket.id);

    Received conflict = bob->ask(Packet(Ask::SyncPlayGames).text("g123"), Tell::PlayGamesSyncRefused);
    EXPECT_EQ(conflict.u8(), 3);
    EXPECT_EQ(conflict.text(), "g123");
    EXPECT_EQ(conflict.i64(), ada.ticket.id);
    EXPECT_EQ(conflict.text(), "Ada");
}

TEST(StandinConnections, BadInputEndsOnlyItsOwnConnection)
{
    Stage stage;
    Player ada(stage, "Ada");
    // Each is just four bytes, the size of the length field, so the server has to end the
    // connection on the length alone.
    for (const Bytes& garbage : {Bytes{11, 0, 0, 0}, Bytes{1, 32, 0, 0}, Bytes{255, 255, 255, 255}}) {
        Line line(stage, ada.ticket.port);
        line.sendRaw(garbage);
        EXPECT_TRUE(line.isClosed());
    }
    Line stranger(stage, ada.ticket.port);
    stranger.ask(Packet(Ask::Login).i64(ada.ticket.id - 1), Tell::LoginRefused);
    stranger.send(Packet(Ask::UserInfo));
    EXPECT_TRUE(stranger.isClosed());
    // Ada's own connection still has to answer, although the bad ones went to the same port.
    ada->ask(Packet(Ask::Titles), Tell::Titles);
}

TEST(StandinConnections, NoRequestWithArbitraryFieldsBreaksTheServers)
{
    Stage stage;
    LogCapture unknownRequests;
    Player ada(stage, "Ada");
    // The fills cover zero, both signs, a large value and an id that exists, sent as two 64-bit
    // fields whatever a request expects.
    for (int64_t fill : {int64_t{0}, int64_t{-1}, int64_t{0x7F7F'7F7F'7F7F'7F7F}, int64_t{1}, ada.ticket.id})
        for (int id = static_cast<int>(Ask::UserInfo); id <= static_cast<int>(Ask::SyncPlayGames); ++id)
            ada->send(Packet(static_cast<Ask>(id)).i64(fill).i64(fill));
    stage.pass(30);
    EXPECT_FALSE(ada->isClosed());
    EXPECT_EQ(ada.reconnect().nickname, "Ada");
}

TEST(StandinConnections, ASilentClientIsKeptAndACutTakesTheChosenFrame)
{
    Stage stage;
    Player ada(stage, "Ada");
    stage.pass(300);
    EXPECT_THAT(ada->drain(), Contains(Tell::KeepAlive).Times(1));

    // With the cut at this frame, the answer to Skins still comes through and that to BuyCoins
    // does not; the spent dia shows that the request was carried out.
    stage->cutGameConnectionsAtFrame(4);
    ada->ask(Packet(Ask::Skins), Tell::Skins);
    ada->send(Packet(Ask::BuyCoins).i16(10));
    EXPECT_TRUE(ada->isClosed());
    EXPECT_FALSE(ada->has(Tell::CoinsBought));
    EXPECT_EQ(ada.reconnect().dia, 90) << "the request arrived; its answer was lost";
}

TEST(StandinStart, SaysWhyItCannot)
{
    Stage stage;
    Options options = stage.options();
    // The stage already listens on this address, so a second set of servers cannot have the port.
    EXPECT_THAT(Servers(options).error(), HasSubstr(options.host + ":8399"));
    // This address would take connections on every interface of the machine.
    options.host = "0.0.0.0";
    EXPECT_THAT(Servers(options).error(), HasSubstr("not a loopback address"));
}

} // namespace
} // namespace standin
