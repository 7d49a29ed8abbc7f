/*
 * Plays animations described in JSON. The constructor turns each pair of track and property that
 * has keys into a channel, and makeAction wraps a copy of the animation in an action. That action
 * looks up the channels' nodes when it starts; each seek then works out the time within the
 * current round and applies every channel's value at that time. The playback object is shared with
 * the caller, and its loop flag is read on every seek, so looping can be switched off during play.
 */
#include "engine/action/Keyframes.h"

#include "engine/core/JsonGeometry.h"
#include "engine/ui/Handle.h"

#include <limits>

namespace {

struct Property {
    const char* key;
    void (*apply)(Node&, Vec2);
    bool stepped;
};

// All values travel as a Vec2, of which rotation, opacity and visible use only x. Opacity is
// clamped before the cast because a float outside the range of uint8_t has no defined result
// there.
constexpr Property kProperties[] = {
    {"at", [](Node& node, Vec2 value) { node.setPosition(value); }, false},
    {"scale", [](Node& node, Vec2 value) { node.setScale(value); }, false},
    {"rotation", [](Node& node, Vec2 value) { node.setRotation(value.x); }, false},
    {"opacity", [](Node& node, Vec2 value) { node.setOpacity(static_cast<uint8_t>(std::clamp(value.x, 0.f, 255.f))); },
     false},
    {"visible", [](Node& node, Vec2 value) { node.setVisible(value.x != 0); }, true},
};

std::vector<KeyframeAnimation::Key> readKeys(Json track, const char* property)
{
    std::vector<KeyframeAnimation::Key> keys;
    for (const Json key : track["keys"].elements()) {
        const Json value = key[property];
        const std::string ease = key["ease"].asString();
        // A key may leave a property out and then adds nothing to that channel. The ease becomes 1
        // for "in", -1 for "out" and 0 for anything else.
        if (value.exists())
            keys.push_back({key["time"].asFloat(), readVec2(value, {value.asBool() ? 1.f : 0.f, 0}),
                            (ease == "in") - (ease == "out")});
    }
    return keys;
}

/// Endless for as long as the playback loops; after that it ends with its round.
class PlayKeyframes final : public Action {
public:
    PlayKeyframes(KeyframeAnimation animation, std::shared_ptr<AnimationPlayback> playback)
        : Action(animation.duration), m_animation(std::move(animation)), m_playback(std::move(playback))
    {
    }

    void startWithTarget(Node& root) override
    {
        Action::startWithTarget(root);
        // One entry for each channel, found or not, because seek pairs nodes and channels by
        // index.
        for (const auto& channel : m_animation.channels)
            m_nodes.push_back(find<Node>(&root, channel.node));
    }

    void seek(double seconds) override
    {
        const double round = m_animation.duration;
        // With rounds of 2 seconds, 5.5 gives a round start of 4 and a time of 1.5 within the
        // round. The test for a positive duration also keeps the division from dividing by zero.
        if (m_playback->loop && round > 0 && seconds >= m_roundStart + round)
            m_roundStart = std::floor(seconds / round) * round;
        // If looping is switched off at 5.5 in that example, the duration becomes 4 + 2 = 6 and
        // the round plays to its end.
        setDuration(m_playback->loop && round > 0 ? std::numeric_limits<double>::infinity() : m_roundStart + round);

        for (size_t index = 0; index < m_nodes.size(); ++index)
            if (const auto& channel = m_animation.channels[index]; m_nodes[index])
                channel.apply(*m_nodes[index], channel.valueAt(static_cast<float>(seconds - m_roundStart)));
    }

private:
    KeyframeAnimation m_animation;
    std::shared_ptr<AnimationPlayback> m_playback;
    /// One for each channel.
    std::vector<Handle<Node>> m_nodes;
    double m_roundStart = 0;
};

} // namespace

KeyframeAnimation::KeyframeAnimation(std::string animationName, Json description)
    : name(std::move(animationName)), duration(description["duration"].asFloat()), loop(description["loop"].asBool())
{
    for (const Json track : description["tracks"].elements())
        for (const Property& property : kProperties)
            if (std::vector<Key> keys = readKeys(track, property.key); !keys.empty())
                channels.push_back({track["node"].asString(), property.apply, property.stepped, std::move(keys)});
}

Vec2 KeyframeAnimation::Channel::valueAt(float time) const
{
    // Needs at least one key, which the constructor ensures, and keys in order of time, as they
    // are not sorted here. Before the first key its value holds, after the last key that one's.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || stepped)
        return last.value;

    // The divisor is above 0, since last.time is at most time and next->time is greater.
    const float t = (time - last.time) / (next->time - last.time);
    // The ease belongs to the key being approached. Halfway from 10 to 20, plain gives 15, "in"
    // 12.5 and "out" 17.5.
    return mix(last.value, next->value, next->ease > 0 ? t * t : next->ease < 0 ? t * (2 - t) : t);
}

ActionPtr KeyframeAnimation::makeAction(std::shared_ptr<AnimationPlayback> playback) const
{
    return std::make_unique<PlayKeyframes>(*this, std::move(playback));
}
