#pragma once

#include "engine/ui/Widget.h"

struct AnimationPlayback;
struct KeyframeAnimation;

/// A container; as the root of a layout it also holds the layout's animations.
class Panel : public Widget {
public:
    using Animations = std::vector<KeyframeAnimation>;

    static constexpr const char* kKind = "panel";

    static Panel* create() { return makeNode<Panel>(); }

    void setAnimations(std::shared_ptr<const Animations> animations) { m_animations = std::move(animations); }
    /// From its start, in place of an earlier run. Null, and a recorded problem, when there is no such animation.
    std::shared_ptr<AnimationPlayback> playAnimation(std::string_view name);

protected:
    Widget* cloneAlone() const override { return makeNode<Panel>(*this); }

private:
    std::shared_ptr<const Animations> m_animations;
};
