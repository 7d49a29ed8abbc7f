#pragma once

/// The game goes to whatever address a server names, so the fuzzer takes the place of the system's `getaddrinfo` and
/// `connect`: every name is `privateLoopbackHost()`, and no thread but the rendering one gets a connection.
namespace Quarantine {

/// From now on a connection succeeds at once, and leads to a peer that says nothing by itself.
void silenceServers();
/// The server's end of the newest of those connections.
int farEnd();

} // namespace Quarantine
