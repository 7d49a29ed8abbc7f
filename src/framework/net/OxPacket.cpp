/*
 * Copies a payload into the packet's fixed buffer, with its length and protocol id.
 */
#include "framework/net/OxPacket.h"

#include <algorithm>

void OxPacket::Assign(uint32_t protocol, std::span<const uint8_t> bytes)
{
    m_protocol = protocol;
    m_length = bytes.size();
    std::ranges::copy(bytes, m_data);
}
