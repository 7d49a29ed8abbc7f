#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Ref.h"

#include <array>

class Sprite;

/// Coloured shadows that set out one by one behind a target, which another action moves to `end` in the same time.
class ActionCustumFollowHide final : public Action {
public:
    ActionCustumFollowHide(float seconds, Vec2 end);
    ~ActionCustumFollowHide() override;
    static ActionPtr create(float seconds, Vec2 end) { return std::make_unique<ActionCustumFollowHide>(seconds, end); }

    void startWithTarget(Node& target) override;
    void update(float t) override;
    /// Removes the shadows that never set out.
    void stop() override;

private:
    static constexpr size_t kTrailCount = 4;

    Vec2 m_start;
    Vec2 m_end;
    std::array<Ref<Sprite>, kTrailCount> m_trails;
    size_t m_released = 0;
};

/// One pass of light over a button. The target is a sprite that shows half of the light's picture.
class ButtonLightSweep : public Action {
public:
    /// The moments, from 0 to 1, at which the light begins to fade in and out.
    ButtonLightSweep(float seconds, float fadeInAt, float fadeOutAt);

    void startWithTarget(Node& target) override;
    void update(float t) override;

private:
    float m_fadeInAt;
    float m_fadeOutAt;
};

struct GmActionBtnRound {
    static ActionPtr create(float seconds) { return std::make_unique<ButtonLightSweep>(seconds, 0.4f, 0.75f); }
};

struct GmActionBtnRect {
    static ActionPtr create(float seconds) { return std::make_unique<ButtonLightSweep>(seconds, 0.25f, 0.9f); }
};

/// Jitters the target by up to the strength, in points, and then puts it back.
class FxShake final : public Action {
public:
    FxShake(float seconds, Vec2 strength) : Action(seconds), m_strength(strength) {}
    static ActionPtr actionWithDuration(float seconds, float strengthX, float strengthY);
    static ActionPtr actionWithDuration(float seconds, float strength);

    void startWithTarget(Node& target) override;
    void update(float t) override;
    void stop() override;

private:
    Vec2 m_strength;
    Vec2 m_rest;
};

class ActionAlpha final : public Action {
public:
    explicit ActionAlpha(uint8_t alpha) : Action(0), m_alpha(alpha) {}
    static ActionPtr create(uint8_t alpha) { return std::make_unique<ActionAlpha>(alpha); }

    void update(float t) override;
    ActionPtr reverse() const override { return create(kOpaque - m_alpha); }

private:
    uint8_t m_alpha;
};

/// Shows a frame of a picture box, and switches its animation.
class PictureBoxSwitch final : public Action {
public:
    PictureBoxSwitch(uint8_t frame, bool playing) : Action(0), m_frame(frame), m_playing(playing) {}

    void update(float t) override;
    ActionPtr reverse() const override { return std::make_unique<PictureBoxSwitch>(m_frame, m_playing); }

private:
    uint8_t m_frame;
    bool m_playing;
};

struct OxActionAnimationStop {
    static ActionPtr create(uint8_t frame) { return std::make_unique<PictureBoxSwitch>(frame, false); }
};

struct OxActionAnimationPlay {
    static ActionPtr create(uint8_t frame) { return std::make_unique<PictureBoxSwitch>(frame, true); }
};

/// A fade that sets the opacity of every descendant too.
class ActionRecurciveFadeTo final : public FadeTo {
public:
    using FadeTo::FadeTo;
    static ActionPtr create(float seconds, uint8_t opacity)
    {
        return std::make_unique<ActionRecurciveFadeTo>(seconds, opacity);
    }

    void update(float t) override;
};
