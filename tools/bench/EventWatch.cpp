/*
 * Folds the packet progress and the scene tree into one number, and calls a frame eventful when
 * that number differs from the last or a sound was played.
 */
#include "bench/EventWatch.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "protocol/GmNetworkManager.h"

namespace {

template <class Value>
void mixIn(size_t& fingerprint, const Value& value)
{
    constexpr size_t kPrime = 0x100000001B3;
    fingerprint = (fingerprint ^ std::hash<Value>()(value)) * kPrime;
}

void mixInTree(size_t& fingerprint, const Node& node)
{
    // Tells apart two nodes with equal contents.
    mixIn(fingerprint, &node);
    mixIn(fingerprint, node.actionCount());
    if (const auto* text = dynamic_cast<const TextWidget*>(&node))
        mixIn(fingerprint, text->text());
    for (const Node* child : node.children())
        mixInTree(fingerprint, *child);
}

} // namespace

bool EventWatch::sawEvent()
{
    const OxSelect::Progress packets = GmNetworkManager::m_pInst->GetGameSelect().GetProgress();
    size_t fingerprint = packets.packetsRead + packets.packetsWritten;
    mixInTree(fingerprint, *Director::shared().runningScene());

    const bool sounded = !Audio::shared().takePlayed().empty();
    const bool event = std::exchange(m_fingerprint, fingerprint) != fingerprint || sounded;
    // The exchange stands first, so `||` can't skip it: event, quiet, quiet gives true, true,
    // false.
    return std::exchange(m_eventInLastFrame, event) || event;
}
