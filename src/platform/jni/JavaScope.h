#pragma once

#include <jni.h>

#include <string>

/// A stretch of calls into Java from any thread. It attaches the thread when need be, and frees the references made
/// inside it when it ends. Methods are looked up on every call; a Java exception is logged and goes no further.
class JavaScope {
public:
    /// For the library's load entry: only there does Java find the application's classes. False when it has no host.
    static bool bind(JavaVM* vm);

    JavaScope();
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;
    ~JavaScope();

    // JNI's own conversions use a modified UTF-8, which garbles emoji. These use the real one. Null reads as empty.
    jstring toJava(const std::string& text);
    std::string toNative(jstring text);

    /// A static method of the host class. False when there is none, or it threw.
    bool callHost(const char* method, const char* signature, ...);
    /// One that takes nothing and returns an object; null on failure.
    jobject getFromHost(const char* method, const char* signature);
    /// A method of an object, which may be null. False when there is none, or it threw.
    bool call(jobject object, const char* method, const char* signature, ...);

private:
    jmethodID findHostMethod(const char* method, const char* signature);
    /// Clears the pending exception, if there is one.
    bool threw();

    /// Null without a VM, and then every call fails.
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
};
