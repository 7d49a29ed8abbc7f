/*
 * Passes packets between threads in order, copying them in and out of fixed slots under one lock.
 */
#include "framework/net/OxCircularQueue.h"

void OxCircularQueue::Begin()
{
    const auto lock = Lock();
    m_head = m_tail = 0;
}

const OxPacket* OxCircularQueue::Push(uint32_t protocol, std::span<const uint8_t> bytes)
{
    const auto lock = Lock();
    // With one slot kept free, at most 49 packets wait.
    if (Next(m_tail) == m_head || bytes.size() > sizeof(OxPacket::m_data))
        return nullptr;
    m_tail = Next(m_tail);
    m_slots[m_tail].Assign(protocol, bytes);
    return &m_slots[m_tail];
}

bool OxCircularQueue::Pop()
{
    const auto lock = Lock();
    if (IsEmpty())
        return false;
    m_head = Next(m_head);
    return true;
}

bool OxCircularQueue::Pop(OxPacket& packet)
{
    const auto lock = Lock();
    // Takes the same lock again, which works because it is recursive. Holding it until the copy is
    // done keeps Push from reusing the slot.
    if (!Pop())
        return false;
    packet.Assign(m_slots[m_head].m_protocol, m_slots[m_head].GetBytes());
    return true;
}

bool OxCircularQueue::IsEmpty() const
{
    const auto lock = Lock();
    return m_head == m_tail;
}
