/*
 * Defines `getaddrinfo` and `connect` in the program itself, ahead of the system's. Names resolve
 * to the private loopback host. The main thread's connections go to the real `connect` until
 * `silenceServers` is called, and to one end of a local socket pair afterwards, whose other end
 * `farEnd` gives.
 */
#include "Quarantine.h"

#include "support/Sandbox.h"

#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace {

bool g_silenced = false;
/// Newest first. An older connection is hung up, which is one more thing for the game to bear.
std::array<int, 8> g_farEnds = {-1, -1, -1, -1, -1, -1, -1, -1};

template <class Function>
Function* systemFunction(const char* name)
{
    // RTLD_NEXT skips the definitions below, which would otherwise call themselves without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int connectToSilence(int socket)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return -1;
    // The caller keeps its descriptor number, which now refers to one end of the pair.
    dup2(ends[0], socket);
    close(ends[0]);
    // The oldest of the eight goes before the shift overwrites its slot. An unused slot holds -1,
    // on which `close` merely fails.
    close(g_farEnds.back());
    std::shift_right(g_farEnds.begin(), g_farEnds.end(), 1);
    g_farEnds.front() = ends[1];
    return 0;
}

} // namespace

void Quarantine::silenceServers()
{
    g_silenced = true;
}

int Quarantine::farEnd()
{
    return g_farEnds.front();
}

extern "C" int getaddrinfo(const char* /*name*/, const char* service, const addrinfo* hints, addrinfo** entries)
{
    return systemFunction<decltype(getaddrinfo)>("getaddrinfo")(privateLoopbackHost().c_str(), service, hints, entries);
}

extern "C" int connect(int socket, const sockaddr* address, socklen_t size)
{
    // On Linux the main thread alone has the process's id as its own.
    if (gettid() != getpid()) {
        errno = ENETUNREACH;
        return -1;
    }
    return g_silenced ? connectToSilence(socket) : systemFunction<decltype(connect)>("connect")(socket, address, size);
}
