// The native methods of com.tamberly.HostActivity. The host calls them on its own threads.

#include "platform/DeviceData.h"
#include "platform/GPGSManager.h"
#include "platform/jni/JavaScope.h"

// Builds the exported name by which the Java VM finds a native method: `nativeInitGPGS` becomes
// `Java_com_tamberly_HostActivity_nativeInitGPGS`. A rename must be made on the Java side too, or
// the lookup fails when the method is called.
#define HOST_METHOD(name) extern "C" JNIEXPORT void JNICALL Java_com_tamberly_HostActivity_##name

namespace {

// Events that come before `InitServices` or after `Finalize` are dropped. The shared reference
// keeps the services alive until the call returns.
void forwardToServices(PlayGames::ActivityEvent event)
{
    if (const auto services = GPGSManager::GetGameServices())
        services->onActivityEvent(event);
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    // The VM calls this when it loads the library. `JNI_ERR` makes the load fail, so no native
    // method runs without a bound VM.
    return JavaScope::bind(vm) ? JNI_VERSION_1_6 : JNI_ERR;
}

HOST_METHOD(callNativeSetDeviceID)(JNIEnv*, jclass, jstring id)
{
    DeviceData::ReportDeviceID(JavaScope().toNative(id));
}

HOST_METHOD(callNativeNetworkStateChange)(JNIEnv*, jclass, jstring state)
{
    // The converted text is a temporary that lives until this statement ends, so the receiver must
    // not keep the pointer.
    DeviceData::ReportNetworkState(JavaScope().toNative(state).c_str());
}

HOST_METHOD(callNativeActivityResult)(JNIEnv*, jclass)
{
    DeviceData::ReportActivityResult();
}

HOST_METHOD(nativeInitGPGS)(JNIEnv*, jclass, jobject activity)
{
    // The activity is a local reference, valid only until this method returns. Code that needs it
    // longer must make a global one.
    AndroidPlatformConfiguration configuration{.activity = activity};
    GPGSManager::InitServices(configuration);
}

HOST_METHOD(nativeOnActivityResult)(JNIEnv*, jclass, jobject /*activity*/, jint request, jint result, jobject /*data*/)
{
    // Only the two codes are passed on; the activity and the intent data are not used.
    if (const auto services = GPGSManager::GetGameServices())
        services->onActivityResult(request, result);
}

HOST_METHOD(nativeOnActivityCreated)(JNIEnv*, jclass, jobject /*activity*/, jobject /*state*/)
{
    forwardToServices(PlayGames::ActivityEvent::Created);
}

HOST_METHOD(nativeOnActivityStarted)(JNIEnv*, jclass, jobject /*activity*/)
{
    forwardToServices(PlayGames::ActivityEvent::Started);
}

HOST_METHOD(nativeOnActivityResumed)(JNIEnv*, jclass, jobject /*activity*/)
{
    forwardToServices(PlayGames::ActivityEvent::Resumed);
}

HOST_METHOD(nativeOnActivityPaused)(JNIEnv*, jclass, jobject /*activity*/)
{
    forwardToServices(PlayGames::ActivityEvent::Paused);
}

HOST_METHOD(nativeOnActivitySaveInstanceState)(JNIEnv*, jclass, jobject /*activity*/, jobject /*state*/)
{
    forwardToServices(PlayGames::ActivityEvent::SaveInstanceState);
}

HOST_METHOD(nativeOnActivityStopped)(JNIEnv*, jclass, jobject /*activity*/)
{
    forwardToServices(PlayGames::ActivityEvent::Stopped);
}

HOST_METHOD(nativeOnActivityDestroyed)(JNIEnv*, jclass, jobject /*activity*/)
{
    forwardToServices(PlayGames::ActivityEvent::Destroyed);
}
