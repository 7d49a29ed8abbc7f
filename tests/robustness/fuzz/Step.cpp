/*
 * Translates between the fuzzer's flat bytes and a script. `encode` writes a step as kind, pace,
 * choice, payload and marker; `decode` cuts at the markers and drops pieces too short for a head,
 * so no input is refused. A payload that contains the marker comes back as more than one piece.
 */
#include "Step.h"

#include "framework/net/OxPacket.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<uint8_t, 3> kMarker = {0xA5, 0xC3, 0x5A};
/// Kind, pace and choice.
constexpr size_t kHeadSize = 3;
constexpr size_t kLongestPayload = OxFrame::kLongestReceived - OxFrame::kHeaderSize;
/// Long frames take animations and timers to their ends at little cost.
constexpr std::array kFrameSeconds = {1 / 60.f, 0.2f, 1.f, 3.f};

// Needs at least `kHeadSize` bytes, which `decode` sees to. Of five kinds, a first byte of 7 gives
// 7 % 5 = 2, a tap.
Step decodeStep(std::span<const uint8_t> bytes)
{
    const auto payload = bytes.subspan(kHeadSize, std::min(bytes.size() - kHeadSize, kLongestPayload));
    const auto kind = static_cast<Step::Kind>(bytes[0] % static_cast<int>(Step::Kind::Count));
    return {kind, bytes[1], bytes[2], Bytes(payload.begin(), payload.end())};
}

} // namespace

float Step::frameSeconds() const
{
    return kFrameSeconds[pace % kFrameSeconds.size()];
}

Script decode(std::span<const uint8_t> bytes)
{
    Script script;
    while (!bytes.empty()) {
        // Without a marker the search gives the end, so the last step needs none.
        const auto length = static_cast<size_t>(
            std::search(bytes.begin(), bytes.end(), kMarker.begin(), kMarker.end()) - bytes.begin());
        if (length >= kHeadSize)
            script.push_back(decodeStep(bytes.first(length)));
        // Capped because the last piece may have no marker after it to skip.
        bytes = bytes.subspan(std::min(length + kMarker.size(), bytes.size()));
    }
    return script;
}

Bytes encode(std::span<const Step> script)
{
    Bytes bytes;
    for (const Step& step : script) {
        bytes.insert(bytes.end(), {static_cast<uint8_t>(step.kind), step.pace, step.choice});
        bytes.insert(bytes.end(), step.payload.begin(), step.payload.end());
        bytes.insert(bytes.end(), kMarker.begin(), kMarker.end());
    }
    return bytes;
}
