/*
 * Turns the game's requests into calls of Java methods, found by name and JNI signature. Most go
 * through `callHost`, while those for the web view go to the object that `getJavaActivity`
 * returns. The constructor and destructor also lend the vibrator to the shared audio and take it
 * back.
 */
#include "platform/jni/JavaHost.h"

#include "engine/audio/Audio.h"
#include "platform/jni/JavaScope.h"

namespace {

// Argument types stand in the brackets and `V` means no result. They must match the Java
// declaration exactly.
constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

jobject activity(JavaScope& java)
{
    return java.getFromHost("getJavaActivity", "()Ljava/lang/Object;");
}

} // namespace

JavaHost::JavaHost()
{
    // Captures nothing and opens its own scope for each call. `J` is a 64-bit value, while `long`
    // has 32 bits on some platforms, hence the cast.
    Audio::shared().setVibrator(
        [](long milliseconds) { JavaScope().callHost("vibrate", "(J)V", static_cast<jlong>(milliseconds)); });
}

JavaHost::~JavaHost()
{
    Audio::shared().setVibrator({});
}

void JavaHost::getDeviceID()
{
    JavaScope().callHost("getDeviceID", kTakesNothing);
}

void JavaHost::isNetworkStat()
{
    JavaScope().callHost("isNetworkStat", kTakesNothing);
}

void JavaHost::openURL(const std::string& url)
{
    JavaScope java;
    java.callHost("openURL", kTakesText, java.toJava(url));
}

void JavaHost::openPageChangeURL(const std::string& url)
{
    JavaScope java;
    java.callHost("openPageChangeURL", kTakesText, java.toJava(url));
}

bool JavaHost::sendSms(const std::string& number, const std::string& text)
{
    JavaScope java;
    return java.callHost("sendSms", "(Ljava/lang/String;Ljava/lang/String;)V", java.toJava(number), java.toJava(text));
}

bool JavaHost::displayWebView(int x, int y, int width, int height)
{
    JavaScope java;
    // One scope serves both the lookup of the activity and the call on it.
    return java.call(activity(java), "displayWebView", "(IIII)V", x, y, width, height);
}

bool JavaHost::updateURL(const std::string& url)
{
    JavaScope java;
    return java.call(activity(java), "updateURL", kTakesText, java.toJava(url));
}

bool JavaHost::removeWebView()
{
    JavaScope java;
    return java.call(activity(java), "removeWebView", kTakesNothing);
}
