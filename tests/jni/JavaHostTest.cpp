#include "platform/jni/JavaHost.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "platform/GPGSManager.h"
#include "platform/jni/JavaScope.h"
#include "support/DeviceEvents.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

extern "C" JNIEXPORT jint JNICALL Java_com_tamberly_HostActivity_runTests(JNIEnv*, jclass)
{
    testing::InitGoogleMock();
    return RUN_ALL_TESTS();
}

namespace {

std::string takeCalls()
{
    JavaScope java;
    return java.toNative(static_cast<jstring>(java.getFromHost("takeCalls", "()Ljava/lang/String;")));
}

class JavaBridge : public testing::Test {
protected:
    JavaBridge() { JavaScope().callHost("setHasWebView", "(Z)V", JNI_TRUE); }
    ~JavaBridge() override { MainThread::discardPosted(); }

    TemporaryData m_data;
    LogCapture m_log;
    DeviceEvents m_events;
    DeviceData m_device{std::make_unique<JavaHost>(), m_events.client()};
};

TEST_F(JavaBridge, AnswersArriveInsideTheCallEvenOnAThreadThatJavaDoesNotKnow)
{
    std::thread([this] {
        m_device.Initialize();
        EXPECT_EQ(m_device.GetDeviceID(), "phone-한-🦊");
        EXPECT_EQ(m_device.GetNetworkStat(), NetworkState::MobileData);
    }).join();
}

TEST_F(JavaBridge, TextsCrossUnharmed)
{
    m_device.openMarketLink("market://details?id=tamberly");
    m_device.SendSms("5550199", "한🦊");

    EXPECT_EQ(takeCalls(), "openURL market://details?id=tamberly\nsendSms 5550199 한🦊 2\n");
}

TEST_F(JavaBridge, TheEnginesVibrationReachesTheHost)
{
    Audio::shared().vibrate(500);
    EXPECT_EQ(takeCalls(), "vibrate 500\n");
}

TEST_F(JavaBridge, ReportsArriveFromTheHostsOwnThread)
{
    VirtualTime time;
    m_device.openPageChangeURLJNI("https://example.com/", true);
    EXPECT_EQ(takeCalls(), "openPageChangeURL https://example.com/\n");
    EXPECT_TRUE(m_device.IsExternalPageInFront());

    time.advance(6);
    ASSERT_TRUE(JavaScope().callHost("comeBackOffline", "()V"));

    EXPECT_FALSE(m_device.IsExternalPageInFront());
    EXPECT_THAT(m_events.take(), ElementsAre("visit", "reset", "not connected"));
}

TEST_F(JavaBridge, TheWebViewIsCentredOnTallAndWideScreens)
{
    m_device.closeUrl();
    m_events.screen = {1080, 2400, 720, 1200, 420};
    m_device.openURLJNI("a");
    m_events.screen = {1600, 1200, 720, 1200, 160};
    m_device.openURLJNI("b");
    m_device.closeUrl();

    EXPECT_EQ(takeCalls(),
              "display 97 510 885 1380\nupdateURL a\ndisplay 505 140 590 920\nupdateURL b\nremoveWebView\n");
}

TEST_F(JavaBridge, AMissingOrThrowingMethodIsSkipped)
{
    JavaScope().callHost("setHasWebView", "(Z)V", JNI_FALSE);
    m_events.screen = {720, 1200, 720, 1200, 160};

    m_device.openURLJNI("a");
    m_device.SendSms("", "hello");
    EXPECT_FALSE(JavaScope().callHost("absent", "()V"));
    m_device.openMarketLink("still working");

    EXPECT_THAT(m_log.text(), HasSubstr("jni:displayWebView 函数不存在\njni:updateURL 函数不存在\n"));
    EXPECT_EQ(takeCalls(), "openURL still working\n");
}

TEST_F(JavaBridge, TheServicesHearTheLifeCycleAndOutliveTheActivity)
{
    ASSERT_TRUE(JavaScope().callHost("liveOnce", "()V"));
    EXPECT_THAT(m_log.text(), testing::ContainsRegex("an activity.*created.*started.*resumed.*result -1 for request 7"
                                                     ".*paused.*saved.*stopped.*destroyed"));

    const auto first = GPGSManager::GetGameServices();
    ASSERT_TRUE(JavaScope().callHost("liveOnce", "()V"));
    EXPECT_EQ(GPGSManager::GetGameServices(), first);
    GPGSManager::Finalize();
}

} // namespace
