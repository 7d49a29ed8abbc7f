/*
 * Actions that animate a node: shadows trailing behind it, light sweeping over it, shaking, and
 * changes of opacity or picture frame. Those that depend on the starting state record or prepare
 * it in `startWithTarget`, `update` then applies the effect, and `stop` tidies up where something
 * would be left behind.
 */
#include "framework/ui/CustomActions.h"

#include "engine/core/Random.h"
#include "engine/ui/Handle.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/OxUIPictureBox.h"

namespace {

constexpr const char* kTrailPicture = "images/0_effect.png";
constexpr Color kLeaderColor = {255, 255, 0};
/// With each shadow's opacity.
constexpr Color kTrailColors[] = {{235, 235, 30, 170}, {166, 227, 36, 140}, {79, 214, 50, 110}, {67, 197, 197, 80}};
constexpr int kFirstTrailZOrder = 50;
/// Points that the target travels between two shadows.
constexpr float kTrailSpacing = 20;

/// The share of a sweep that each of its fades takes.
constexpr float kLightFade = 0.1f;

} // namespace

ActionCustumFollowHide::ActionCustumFollowHide(float seconds, Vec2 end) : Action(seconds), m_end(end) {}

ActionCustumFollowHide::~ActionCustumFollowHide() = default;

void ActionCustumFollowHide::startWithTarget(Node& leader)
{
    Action::startWithTarget(leader);
    m_start = leader.position();
    m_released = 0;
    leader.setColor(kLeaderColor);

    // `kTrailColors` needs an entry for each of the `kTrailCount` shadows.
    for (size_t index = 0; index < kTrailCount; ++index) {
        const Color color = kTrailColors[index];
        m_trails[index] =
            Handle(Sprite::create(kTrailPicture)).visible(false).position(m_start).color(color).opacity(color.a);
        // The shadows join the leader's parent, so `m_start` and `m_end` mean the same place for
        // them as for the leader. The z-orders run from 50 down to 47, which puts earlier shadows
        // on top.
        Handle(leader.parent()).add(m_trails[index], kFirstTrailZOrder - static_cast<int>(index));
    }
}

void ActionCustumFollowHide::update(float /*t*/)
{
    const float travelled = (target().position() - m_start).length();
    // Shadows are due beyond 20, 40, 60 and 80 points, at most one per update: after a jump of 50
    // points the second waits for the next update. Each takes the full duration, so it arrives
    // about as late as it set out.
    if (m_released < kTrailCount && travelled > kTrailSpacing * static_cast<float>(m_released + 1))
        Handle<Sprite>(m_trails[m_released++])
            .visible(true)
            .run(sequence(moveTo(static_cast<float>(duration()), m_end), removeSelf()));
}

void ActionCustumFollowHide::stop()
{
    // Shadows that have set out are left alone, because their own sequence removes them.
    while (m_released < kTrailCount)
        Handle<Sprite>(m_trails[m_released++]).remove();
}

ButtonLightSweep::ButtonLightSweep(float seconds, float fadeInAt, float fadeOutAt)
    : Action(seconds), m_fadeInAt(fadeInAt), m_fadeOutAt(fadeOutAt)
{
}

void ButtonLightSweep::startWithTarget(Node& light)
{
    Action::startWithTarget(light);
    light.setAdditive(true);
    light.setOpacity(0);
}

void ButtonLightSweep::update(float t)
{
    auto& light = static_cast<Sprite&>(target());
    Rect half = light.textureRect();
    // For a half 100 wide, x runs from 200 at t = 0 to 0 at t = 1. The window moves left across
    // the picture, so the light seems to move right.
    half.x = 2 * half.width * (1 - t);
    light.setTextureRect(half);

    // The lower of two ramps wins. With fades at 0.25 and 0.9, t = 0.3 gives 0.5 from the first
    // and t = 0.95 gives 0.5 from the second; between them the value exceeds 1.
    const float brightness = std::min((t - m_fadeInAt) / kLightFade, 1 - (t - m_fadeOutAt) / kLightFade);
    light.setOpacity(mix(uint8_t{0}, kOpaque, brightness));
}

ActionPtr FxShake::actionWithDuration(float seconds, float strengthX, float strengthY)
{
    return std::make_unique<FxShake>(seconds, Vec2{strengthX, strengthY});
}

ActionPtr FxShake::actionWithDuration(float seconds, float strength)
{
    return actionWithDuration(seconds, strength, strength);
}

void FxShake::startWithTarget(Node& node)
{
    Action::startWithTarget(node);
    m_rest = node.position();
}

void FxShake::update(float /*t*/)
{
    // The offset is taken from the resting place, not from the current position, so the jitter
    // cannot drift.
    target().setPosition(
        m_rest + Vec2{Random::between(-m_strength.x, m_strength.x), Random::between(-m_strength.y, m_strength.y)});
}

void FxShake::stop()
{
    target().setPosition(m_rest);
}

void ActionAlpha::update(float /*t*/)
{
    target().setOpacity(m_alpha);
}

void PictureBoxSwitch::update(float /*t*/)
{
    // A target of another type is left unchanged.
    if (auto* box = dynamic_cast<OxUIPictureBox*>(&target())) {
        box->SetActiveFrame(m_frame);
        box->SetAnimation(m_playing);
    }
}

void ActionRecurciveFadeTo::update(float t)
{
    // Must run first, because the opacity it gives the target is then read back for the
    // descendants.
    FadeTo::update(t);
    GmWidgetUtil::RecursiveOpacity(&target(), target().opacity());
}
