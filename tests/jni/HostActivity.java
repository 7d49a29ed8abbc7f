package com.tamberly;

/** A host that notes what it is asked. It loads the game's bridge with the tests linked in, and runs them. */
public final class HostActivity {
    private static final StringBuffer calls = new StringBuffer();
    private static Object activity = new HostActivity();

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.exit(runTests());
    }

    private static native int runTests();

    private static native void callNativeSetDeviceID(String id);
    private static native void callNativeNetworkStateChange(String state);
    private static native void callNativeActivityResult();
    private static native void nativeInitGPGS(Object activity);
    private static native void nativeOnActivityResult(Object activity, int requestCode, int resultCode, Object data);
    private static native void nativeOnActivityCreated(Object activity, Object state);
    private static native void nativeOnActivityStarted(Object activity);
    private static native void nativeOnActivityResumed(Object activity);
    private static native void nativeOnActivityPaused(Object activity);
    private static native void nativeOnActivitySaveInstanceState(Object activity, Object state);
    private static native void nativeOnActivityStopped(Object activity);
    private static native void nativeOnActivityDestroyed(Object activity);

    // What the game calls.

    static void getDeviceID() { callNativeSetDeviceID("phone-\uD55C-\uD83E\uDD8A"); }
    static void isNetworkStat() { callNativeNetworkStateChange("Mobile data enabled"); }
    static void openURL(String url) { note("openURL " + url); }
    static void openPageChangeURL(String url) { note("openPageChangeURL " + url); }
    static void vibrate(long milliseconds) { note("vibrate " + milliseconds); }
    static Object getJavaActivity() { return activity; }
    void displayWebView(int x, int y, int w, int h) { note("display " + x + " " + y + " " + w + " " + h); }
    void updateURL(String url) { note("updateURL " + url); }
    void removeWebView() { note("removeWebView"); }

    static void sendSms(String number, String text) {
        if (number.isEmpty())
            throw new IllegalArgumentException("no number");
        note("sendSms " + number + " " + text + " " + text.codePointCount(0, text.length()));
    }

    private static void note(String call) { calls.append(call).append('\n'); }

    // What the tests call.

    static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    static void setHasWebView(boolean has) { activity = has ? new HostActivity() : new Object(); }

    static void comeBackOffline() throws InterruptedException {
        Thread receiver = new Thread(() -> {
            callNativeActivityResult();
            callNativeNetworkStateChange(null);
            callNativeNetworkStateChange("Not connected to Internet");
        });
        receiver.start();
        receiver.join();
    }

    static void liveOnce() {
        nativeInitGPGS(activity);
        nativeOnActivityCreated(activity, null);
        nativeOnActivityStarted(activity);
        nativeOnActivityResumed(activity);
        nativeOnActivityResult(activity, 7, -1, null);
        nativeOnActivityPaused(activity);
        nativeOnActivitySaveInstanceState(activity, new Object());
        nativeOnActivityStopped(activity);
        nativeOnActivityDestroyed(activity);
    }
}
