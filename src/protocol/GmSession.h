#pragma once

#include "engine/core/Log.h"
#include "framework/net/OxMemStream.h"
#include "framework/net/OxSelect.h"
#include "protocol/PacketIds.h"

#include <initializer_list>
#include <map>

/// What the login session and the game session share: how a request leaves and how an answer finds its handler.
template <class Session, class RequestId, class AnswerId>
class GmSession : public OxSelect {
public:
    /// Dispatches at most one packet, so that a frame does one handler's work. False when there was none.
    bool Update()
    {
        if (!ReadPacket(m_packet))
            return false;
        OxMemStream payload(m_packet.GetBytes());
        if (!Dispatch(static_cast<AnswerId>(static_cast<uint16_t>(m_packet.m_protocol)), payload))
            logLine("GetPacket Error : dwProtocol(%d), ar.get_offset(%d), size(%d)",
                    static_cast<int>(m_packet.m_protocol), 0, static_cast<int>(m_packet.m_length));
        return true;
    }

    /// Ends the wait that the answer ends, then runs its handler. False, with nothing done, for an unknown answer.
    bool Dispatch(AnswerId answer, OxMemStream& payload)
    {
        const auto entry = m_handlers.find(answer);
        if (entry == m_handlers.end())
            return false;
        const std::optional<RequestId> request = RequestEndedBy(answer);
        m_answerWasAwaited = request && IsAwaiting(*request);
        if (request)
            RemoveWaitProtocal(static_cast<uint16_t>(*request));
        if (const Handler handler = entry->second)
            (static_cast<Session*>(this)->*handler)(payload);
        return true;
    }

    bool Knows(AnswerId answer) const { return m_handlers.contains(answer); }
    /// While a handler runs: whether its request was awaited, rather than the answer arriving unasked.
    bool WasAwaited() const { return m_answerWasAwaited; }
    bool IsAwaiting(RequestId request) const { return IsWaitingFor(static_cast<uint16_t>(request)); }

protected:
    using Handler = void (Session::*)(OxMemStream&);

    void Handle(AnswerId answer, Handler handler) { m_handlers[answer] = handler; }

    /// For answers that mean nothing beyond the end of their wait.
    void Acknowledge(std::initializer_list<AnswerId> answers)
    {
        for (const AnswerId answer : answers)
            m_handlers.emplace(answer, nullptr);
    }

    /// Sends a request that nothing waits for. The types of the fields are their widths on the wire.
    template <class... Fields>
    void Tell(RequestId request, const Fields&... fields)
    {
        OxMemStream payload;
        ((payload << fields), ...);
        WritePacket(static_cast<uint16_t>(request), payload.GetBytes());
    }

    /// Sends a request and awaits its answer. False, with nothing sent, while any other is awaited.
    template <class... Fields>
    bool Ask(RequestId request, const Fields&... fields)
    {
        if (IsExistPacketWait())
            return false;
        Tell(request, fields...);
        AddWaitProtocal(static_cast<uint16_t>(request));
        return true;
    }

    void EchoKeepAlive(OxMemStream& payload) { Tell(RequestId::KeepAliveEcho, payload.Read<int32_t>()); }

private:
    std::map<AnswerId, Handler> m_handlers;
    OxPacket m_packet;
    bool m_answerWasAwaited = false;
};
