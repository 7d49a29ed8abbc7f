/*
 * Wraps JNI so that a Java call ends in a plain result with no exception left pending. The bind
 * call comes first and keeps the VM and a global reference to the host class. Each scope then
 * fetches its thread's environment, attaching the thread if necessary, and opens a frame for local
 * references that closes with the scope. Method calls look up an id, invoke it and go through
 * threw, which turns a Java exception into false or null. Objects and strings returned by a scope
 * are local references, so they must not be used after it ends.
 */
#include "platform/jni/JavaScope.h"

#include <cstdarg>

namespace {

constexpr const char* kHostClass = "com/tamberly/HostActivity";
constexpr const char* kEncoding = "UTF-8";
constexpr jint kLocalReferences = 16;

JavaVM* g_vm = nullptr;
jclass g_hostClass = nullptr;

} // namespace

bool JavaScope::bind(JavaVM* vm)
{
    g_vm = vm;
    // The VM has to be stored before this scope is built, because the constructor gets its
    // environment from it.
    JavaScope java;
    const jclass host = java.m_env->FindClass(kHostClass);
    if (java.threw())
        return false;
    // FindClass returns a local reference that dies with this scope's frame. Later scopes, on
    // whatever thread, need the global one.
    g_hostClass = static_cast<jclass>(java.m_env->NewGlobalRef(host));
    return true;
}

JavaScope::JavaScope()
{
    void* env = nullptr;
    // Only a thread that the VM reports as detached is attached. A scope nested in another finds
    // it attached already, keeps m_attached false and so leaves the detaching to the outer one.
    if (g_vm && g_vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED)
        m_attached = g_vm->AttachCurrentThread(&env, nullptr) == JNI_OK;
    m_env = static_cast<JNIEnv*>(env);
    if (m_env)
        m_env->PushLocalFrame(kLocalReferences);
}

JavaScope::~JavaScope()
{
    // The frame is popped before the detach, since the environment is no longer valid once the
    // thread is detached.
    if (m_env)
        m_env->PopLocalFrame(nullptr);
    if (m_attached)
        g_vm->DetachCurrentThread();
}

jstring JavaScope::toJava(const std::string& text)
{
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = m_env ? m_env->NewByteArray(size) : nullptr;
    if (!m_env || threw())
        return nullptr;
    m_env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    const jclass string = m_env->FindClass("java/lang/String");
    const jmethodID constructor = m_env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    const jobject result = m_env->NewObject(string, constructor, bytes, m_env->NewStringUTF(kEncoding));
    return threw() ? nullptr : static_cast<jstring>(result);
}

std::string JavaScope::toNative(jstring text)
{
    if (!text)
        return {};
    const jmethodID getBytes = m_env->GetMethodID(m_env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(m_env->CallObjectMethod(text, getBytes, m_env->NewStringUTF(kEncoding)));
    if (threw())
        return {};

    // This counts encoded bytes and not Java characters: "é" is one character in Java, but gives a
    // size of 2 here.
    const jsize size = m_env->GetArrayLength(bytes);
    std::string result(static_cast<size_t>(size), '\0');
    m_env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

bool JavaScope::callHost(const char* method, const char* signature, ...)
{
    const jmethodID id = findHostMethod(method, signature);
    if (!id)
        return false;

    // The variadic arguments are passed on unchecked by the compiler, so their number and types
    // have to match the JNI signature string.
    va_list arguments;
    va_start(arguments, signature);
    m_env->CallStaticVoidMethodV(g_hostClass, id, arguments);
    va_end(arguments);
    return !threw();
}

jobject JavaScope::getFromHost(const char* method, const char* signature)
{
    const jmethodID id = findHostMethod(method, signature);
    if (!id)
        return nullptr;
    const jobject result = m_env->CallStaticObjectMethod(g_hostClass, id);
    return threw() ? nullptr : result;
}

bool JavaScope::call(jobject object, const char* method, const char* signature, ...)
{
    if (!object)
        return false;
    const jmethodID id = m_env->GetMethodID(m_env->GetObjectClass(object), method, signature);
    if (threw())
        return false;

    va_list arguments;
    va_start(arguments, signature);
    m_env->CallVoidMethodV(object, id, arguments);
    va_end(arguments);
    return !threw();
}

jmethodID JavaScope::findHostMethod(const char* method, const char* signature)
{
    // Without an environment or a bound host class the lookup stops before any JNI call, and
    // callHost and getFromHost report failure.
    if (!m_env || !g_hostClass)
        return nullptr;
    const jmethodID id = m_env->GetStaticMethodID(g_hostClass, method, signature);
    return threw() ? nullptr : id;
}

bool JavaScope::threw()
{
    if (!m_env->ExceptionCheck())
        return false;
    // The exception is printed before it is cleared, and cleared because most JNI functions must
    // not be called while one is pending.
    m_env->ExceptionDescribe();
    m_env->ExceptionClear();
    return true;
}
