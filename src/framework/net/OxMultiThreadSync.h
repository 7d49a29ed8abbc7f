#pragma once

#include <mutex>

using OxCriticalSection = std::recursive_mutex;

/// One recursive lock for all objects of the class `T`. Where both are held, the lock of the sessions is taken before
/// that of the queues.
template <class T>
class OxMultiThreadSync {
public:
    [[nodiscard]] static std::lock_guard<OxCriticalSection> Lock() { return std::lock_guard(mSync); }

private:
    static inline OxCriticalSection mSync;
};
