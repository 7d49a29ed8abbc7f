#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

#include <string>
#include <vector>

/// Lets whoever started an animation end it after the present round.
struct AnimationPlayback {
    bool loop = false;
};

/// A named animation of a layout file (docs/formats.md).
struct KeyframeAnimation {
    struct Key {
        float time;
        Vec2 value;
        /// How the value arrives here: below 0 slowing down, above 0 speeding up.
        int ease;
    };

    /// One property of one node.
    struct Channel {
        std::string node;
        void (*apply)(Node& node, Vec2 value);
        bool stepped;
        std::vector<Key> keys;

        Vec2 valueAt(float time) const;
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<Channel> channels;

    KeyframeAnimation(std::string animationName, Json description);

    /// To be run on the root of the layout.
    ActionPtr makeAction(std::shared_ptr<AnimationPlayback> playback) const;
};
