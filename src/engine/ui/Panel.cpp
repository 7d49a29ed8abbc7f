/*
 * Starts a panel's animations by name, each under its own tag, so that a new start replaces only
 * the earlier run of the same animation.
 */
#include "engine/ui/Panel.h"

#include "engine/action/Keyframes.h"
#include "engine/core/Problems.h"

std::shared_ptr<AnimationPlayback> Panel::playAnimation(std::string_view name)
{
    int tag = kNoTag; // Animations take the tags below it, which nobody else uses.
    for (size_t index = 0; m_animations && index < m_animations->size(); ++index) {
        const KeyframeAnimation& animation = (*m_animations)[index];
        // Counts down for skipped animations too, so the tag depends only on the position: the
        // first gets `kNoTag - 1`, the second `kNoTag - 2`.
        --tag;
        if (animation.name != name)
            continue;
        // Shared by the action and the caller.
        auto playback = std::make_shared<AnimationPlayback>(AnimationPlayback{animation.loop});
        stopAction(tag);
        run(animation.makeAction(playback), tag);
        return playback;
    }
    Problems::report("\"%s\" has no animation \"%s\"", this->name().c_str(), std::string(name).c_str());
    return nullptr;
}
