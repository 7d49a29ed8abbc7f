/*
 * Runs a server connection across two threads. `BeginTcp` connects and starts the select thread,
 * which waits for input, has the session cut it into packets and pushes them into `m_received`;
 * the rendering thread pops them with `ReadPacket`. When the queue is full, the select thread
 * sleeps on `m_room` until a pop or `End` wakes it. A lost connection is passed on through
 * `m_broken`, and `ReadPacket` acts on it once the queue is empty.
 */
#include "framework/net/OxSelect.h"

#include "engine/core/Log.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

/// Needs no time-out: shutting the socket down makes it readable.
bool waitUntilReadable(int socket)
{
    pollfd readable{.fd = socket, .events = POLLIN};
    return TEMP_FAILURE_RETRY(poll(&readable, 1, -1)) > 0;
}

} // namespace

OxSelect::~OxSelect()
{
    End();
}

bool OxSelect::BeginTcp(const std::string& host, uint16_t port)
{
    if (host.empty() || port == 0)
        return false;
    logLine("%s:%d Start", host.c_str(), port);
    if (!OpenSocket() || !m_session.Connect(host, port)) {
        End();
        return false;
    }

    // Cleared before `OnIoConnect`, so that the frames sent in there are counted.
    m_packetsWritten = m_packetsRead = 0;
    OnIoConnect();
    // `m_running` must be set before the thread starts, or its loop could end at once.
    m_connected = m_running = true;
    m_thread = std::thread(&OxSelect::SelectThreadCallback, this, m_session.GetSocket());
    return true;
}

bool OxSelect::OpenSocket()
{
    const char* failed = !m_session.Begin() ? "Begin" : !m_session.TcpBind() ? "TcpBind" : nullptr;
    if (failed)
        logLine("BeginTcp mSession.%s() Failed", failed);
    return !failed;
}

void OxSelect::End()
{
    // The order matters. With `m_running` false first, the thread does not take the shutdown for a
    // break; the next two calls wake it from its wait for input or for room; and the descriptor is
    // closed only after the join, when the thread no longer polls it.
    m_connected = m_running = false;
    m_session.Shutdown();
    WakeSelectThread();
    if (m_thread.joinable())
        m_thread.join();
    m_session.End();
    // Cleared after the join, because the thread could still set it until then.
    m_broken = false;
    m_awaited.clear();
}

bool OxSelect::WritePacket(uint32_t protocol, std::span<const uint8_t> payload)
{
    const bool written = m_session.WritePacket(protocol, payload);
    m_packetsWritten += written;
    return written;
}

bool OxSelect::ReadPacket(OxPacket& packet)
{
    const bool broken = m_broken; // Before the pop, so that an empty ring then means that nothing more will come.
    if (m_received.Pop(packet)) {
        ++m_packetsRead;
        WakeSelectThread();
        return true;
    }
    if (broken) {
        // Comes before `End`, so the list of awaited replies is still intact during the callback.
        OnIoDisconnect();
        End();
    }
    return false;
}

OxSelect::Progress OxSelect::GetProgress()
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    getsockname(m_session.GetSocket(), reinterpret_cast<sockaddr*>(&local), &length);
    return {ntohs(local.sin_port), m_packetsWritten, m_packetsRead, m_broken || !m_received.IsEmpty()};
}

void OxSelect::AddWaitProtocal(uint16_t id)
{
    m_awaited.push_back(id);
    if (m_waitCallback)
        m_waitCallback->OnWaitStart();
}

void OxSelect::RemoveWaitProtocal(uint16_t id)
{
    // One call removes all entries with this id, even if it was added twice.
    std::erase(m_awaited, id);
    if (m_waitCallback)
        m_waitCallback->OnWaitEnd();
}

bool OxSelect::IsWaitingFor(uint16_t id) const
{
    return std::ranges::count(m_awaited, id) > 0;
}

void OxSelect::SelectThreadCallback(int socket)
{
    logLine("Network SelectThreadCallback Start");
    bool open = true;
    while (open && m_running)
        open = waitUntilReadable(socket) && OnIoRead();

    if (m_running) {
        logLine("Network SelectThreadCallback NET_SOCKET_ERROR break, or Server Down");
        m_broken = true;
    }
    logLine("Network SelectThreadCallback End");
}

bool OxSelect::OnIoRead()
{
    if (!m_session.ReadPacketForEventSelect())
        return false;
    OxPacket packet;
    while (m_session.GetPacket(packet))
        Enqueue(packet);
    return true;
}

/// While it waits for room nothing is read, so the server is held back by TCP and no packet is lost.
void OxSelect::Enqueue(const OxPacket& packet)
{
    std::unique_lock lock(m_roomMutex);
    // The condition itself pushes, and the wait ends at the first success, so the packet goes in
    // once. `m_running` is tested first: after `End` the packet is given up.
    m_room.wait(lock, [&] { return !m_running || m_received.Push(packet.m_protocol, packet.GetBytes()); });
}

void OxSelect::WakeSelectThread()
{
    // Without the mutex, a notification could fall between the waiter's check and its sleep, and
    // be missed.
    const std::lock_guard lock(m_roomMutex);
    m_room.notify_one();
}
