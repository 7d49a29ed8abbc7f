/*
 * Checks what the game learns from its device: network, device id, visits to web pages and address
 * book. Most tests start a DeviceData on a desktop host whose browser is a callback, send it
 * reports through static functions and read back the events that reached the game. Reports can
 * come from another thread, and posted work has to be run before its effects can be seen. The
 * system browser and the address book are tested without a device.
 */
#include "platform/DeviceData.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "platform/AddressBookManager.h"
#include "platform/desktop/DesktopHost.h"
#include "support/DeviceEvents.h"
#include "support/Sandbox.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DeviceDataThreaded : public testing::Test {
protected:
    std::unique_ptr<DeviceData> start(DesktopHost::Browser browser = {})
    {
        auto device = std::make_unique<DeviceData>(std::make_unique<DesktopHost>(browser), m_events.client());
        device->Initialize();
        return device;
    }

    // Work that is still posted would otherwise run in the next test. The body of the destructor
    // comes before the members go, so m_events is still there.
    ~DeviceDataThreaded() override { MainThread::discardPosted(); }

    TemporaryData m_data;
    LogCapture m_log;
    DeviceEvents m_events;
};

TEST_F(DeviceDataThreaded, TellsTheGameOnlyOfChangesInTheNetwork)
{
    DeviceData::ReportNetworkState("Not connected to Internet");
    const auto device = start();
    // A report made before the device exists is not kept for it.
    EXPECT_EQ(device->LastNetworkState(), NetworkState::Unknown);

    const struct {
        const char* report;
        NetworkState state;
        std::vector<std::string> events;
    } steps[] = {{"Wifi enabled", NetworkState::Wifi, {"reset"}},
                 {"Not connected to Internet", NetworkState::NotConnected, {"not connected"}},
                 {"Not connected to Internet", NetworkState::NotConnected, {}},
                 {"wifi enabled", NetworkState::MobileData, {"reset"}},
                 {"Mobile data enabled", NetworkState::MobileData, {}}};
    for (const auto& [report, state, events] : steps) {
        DeviceData::ReportNetworkState(report);
        EXPECT_EQ(device->LastNetworkState(), state) << report;
        EXPECT_EQ(m_events.take(), events) << report;
    }
    // This asks for the connection as it is now, not for the last report, which was mobile data.
    EXPECT_EQ(device->GetNetworkStat(), NetworkState::Wifi) << "loopback is up";
}

TEST_F(DeviceDataThreaded, CountsAVisitOnlyWhenAskedToAndAfterFiveSeconds)
{
    VirtualTime time(1, 1000);
    double secondsAway = 0;
    // The browser callback moves the clock, so the whole time away passes inside the call that
    // opens the page.
    const auto device = start([&](const std::string&) { time.advance(secondsAway); });
    const auto visit = [&](double seconds, bool counted) {
        secondsAway = seconds;
        device->openPageChangeURLJNI("https://example.com/", counted);
        EXPECT_FALSE(device->IsExternalPageInFront());
        return m_events.take();
    };

    // Exactly five seconds are not enough; the visit has to last longer.
    EXPECT_THAT(visit(5, true), IsEmpty());
    EXPECT_THAT(visit(6, true), ElementsAre("visit"));
    EXPECT_THAT(visit(6, false), IsEmpty());
}

TEST_F(DeviceDataThreaded, ReportsMayRaceWithReadsAndTeardown)
{
    const std::string reported(100, 'x');
    std::atomic<bool> done = false;
    std::thread host([&] {
        while (!done)
            DeviceData::ReportDeviceID(reported);
    });
    for (int run = 0; run < 20; ++run) {
        const auto device = start();
        // EXPECT, not ASSERT: leaving the test early would destroy a thread that has not been
        // joined, which terminates the program.
        EXPECT_TRUE(runPostedUntil([&] { return device->GetDeviceID() == reported; }));
        DeviceData::ReportNetworkState("Wifi enabled");
        // Drops what this device has rightly reported, so that anything heard at the end must have
        // come after a teardown.
        m_events.heard.clear();
    }
    done = true;
    host.join();
    EXPECT_THAT(m_events.take(), IsEmpty()) << "news for a game that has ended";
}

TEST_F(DeviceDataThreaded, EachDataFolderKeepsADeviceIdOfItsOwn)
{
    const std::string first = start()->GetDeviceID();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    // Each start() makes a new device that is gone by the end of the statement, so the id can only
    // have come from the data folder.
    EXPECT_EQ(start()->GetDeviceID(), first);

    const TemporaryData other;
    EXPECT_NE(start()->GetDeviceID(), first);
}

TEST_F(DeviceDataThreaded, OnlyWebAddressesReachTheBrowser)
{
    std::vector<std::string> opened;
    const auto device = start([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:http://a", "https://",
                            "http://a b", "http://a\nb", "HTTPS://example.com/store", "http://example.com/?a=1&b=2"})
        device->openMarketLink(url);

    EXPECT_THAT(opened, ElementsAre("HTTPS://example.com/store", "http://example.com/?a=1&b=2"));
}

TEST(SystemBrowser, GetsTheAddressUntouchedByAnyShell)
{
    const TemporaryFolder folder;
    const std::string opener = folder.path() + "/xdg-open";
    // The script stands in for the real opener and writes each argument with a bar behind it. It
    // renames the finished file into place, so the wait below cannot catch it half written.
    folder.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.arguments\"\n");
    chmod(opener.c_str(), S_IRWXU);
    setenv("PATH", (folder.path() + ":" + std::getenv("PATH")).c_str(), true);
    const std::string url = "https://example.com/?a=$(id)&b='`id`';*";

    openInSystemBrowser(url);

    ASSERT_TRUE(runPostedUntil([&] { return Files::readPath(opener + ".arguments").has_value(); }));
    // A single bar at the end shows that the address came as one argument, with its quotes,
    // backticks and $(id) unexpanded.
    EXPECT_EQ(Files::readPath(opener + ".arguments"), url + "|");
}

TEST(AddressBook, HandsOverEachEntryOnceWithABareNumber)
{
    AddressBookManager::InsertFriendData({"Mina", "+82 (10) 555-0199"});
    std::vector<AddressBookManager::Entry> list;
    AddressBookManager::GetFriendDatas(list);
    // The second call adds nothing, because the first has already handed the entry over.
    AddressBookManager::GetFriendDatas(list);

    EXPECT_THAT(list, ElementsAre(testing::FieldsAre("Mina", "82105550199")));
}

} // namespace
