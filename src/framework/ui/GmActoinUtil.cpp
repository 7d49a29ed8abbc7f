/*
 * Starts ready-made animations on nodes that the callers hand in. One-off effects are chained on a
 * `Handle` and run once, with some resetting the node first. Endless ones go through `restart`
 * under their own tag, so a second call replaces the first loop and leaves the node's other
 * actions running. The two button sweeps share one light sprite, kept as a tagged child of the
 * button.
 */
#include "framework/ui/GmActoinUtil.h"

#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/ui/CustomActions.h"

namespace {

enum ActionTag { kWiggleTag = 2, kPulseTag, kBobTag, kSweepTag, kTwinkleTag };

constexpr int kLightSpriteTag = 555;
constexpr const char* kLightPicture = "images/button_light.png";
/// Keeps the light off the corners of a rectangular button.
constexpr float kRectLightWidth = 0.94f;

constexpr float kSlidePeriod = 5;
constexpr float kPassPeriod = 3;

/// In steps of a hundredth, from `shortest` up to but not including `shortest + spread`.
float randomSeconds(float shortest, int spread)
{
    // With 3 and 2 the draw is 0 to 199, which gives 3.00 to 4.99 seconds.
    return shortest + static_cast<float>(Random::below(100 * spread)) * 0.01f;
}

void restart(Node& node, int tag, ActionPtr action)
{
    node.stopAction(tag);
    node.run(std::move(action), tag);
}

// Moves the node at once, so a slide by `-offset` brings it back to where it stood before the
// call.
Handle<Node> displaced(Node* node, Vec2 offset)
{
    const Handle handle(node);
    return handle.position(handle.position() + offset);
}

Sprite* addLight(Node& button, float widthFactor)
{
    Sprite* light = Sprite::create(kLightPicture);
    if (!light)
        return nullptr;
    // Must be read before the texture rect is cut, which is half as wide as the picture. For a
    // picture 100 wide on a button 200 wide, the scale is 200 / 50, times `widthFactor`.
    const Size half = {light->size().width / 2, light->size().height};
    light->setTextureRect(Rect::of(half));
    button.addChild(Handle(light)
                        .tag(kLightSpriteTag)
                        .opacity(0)
                        .position(button.size().center())
                        .scale(button.size().width / half.width * widthFactor, button.size().height / half.height));
    return light;
}

// The light is made on the first call and found by its tag afterwards, so `widthFactor` counts
// only when it is made. Without the picture there is no light, and `sweep` is dropped.
void sweepForever(Node* button, float widthFactor, ActionPtr sweep)
{
    Sprite* light = findByTag<Sprite>(button, kLightSpriteTag);
    if (button && !light)
        light = addLight(*button, widthFactor);
    if (!light)
        return;
    light->setOpacity(0); // The last screen may have left in the middle of a sweep.
    // The pause is drawn once, when the action is built: each repeat waits the same 5.00 to 5.99
    // seconds, while different buttons fall out of step.
    restart(*light, kSweepTag, forever(delay(randomSeconds(5, 1)), std::move(sweep)));
}

} // namespace

void GmActoinUtil::PopIn(Node* box)
{
    Handle(box).scale(0.7f).run(backInOut(scaleTo(0.2f, 1)));
}

// Earlier actions stop first, or the fade of a previous call could hide a widget that has just
// been brought up again. Opacity is restored because that fade ends at zero. The whole run takes
// 2.35 seconds.
void GmActoinUtil::SetApeearScaleEffAndDelayHide(Node* widget)
{
    Handle(widget).stopActions().scale(0.8f).opacity(kOpaque).run(sequence(scaleTo(0.15f, 1), delay(2), fadeOut(0.2f)));
}

void GmActoinUtil::SetAppearScaleInOut(Node* widget, ActionPtr done)
{
    if (!widget)
        return;
    const float rest = widget->scale().x;
    // The pulse is relative to the scale at the call: 0.5 swells to 0.6 and returns. The easing
    // spans the whole sequence, not each half.
    widget->run(easeOut(10, sequence(scaleTo(0.2f, rest * 1.2f), scaleTo(0.2f, rest), std::move(done))));
}

void GmActoinUtil::SpreadLight(Node* light, float turnSeconds)
{
    Handle(light).stopActions().scale(1).rotation(0).visible(true);
    Handle(light).run(together(scaleTo(1.5f, 5), rotateBy(turnSeconds, 360)));
}

void GmActoinUtil::SetAppearToCurrent(Vec2 offset, float seconds, Node* widget, ActionPtr before)
{
    // The widget jumps to its starting point at the call, so it waits there while `before` plays.
    displaced(widget, offset).run(sequence(std::move(before), elasticOut(kSlidePeriod, moveBy(seconds, -offset))));
}

void GmActoinUtil::SetDispearToCurrent(Vec2 offset, float seconds, Node* widget)
{
    Handle(widget).run(elasticIn(kSlidePeriod, moveBy(seconds, offset)));
}

void GmActoinUtil::SetAppearDisAppearToCurrent(Vec2 offset, float seconds, Node* widget)
{
    // Ends hidden and still displaced by `offset`, so a caller that plays it again must first
    // restore position and visibility.
    displaced(widget, offset)
        .run(sequence(elasticOut(kSlidePeriod, moveBy(seconds, -offset)), delay(1.8f),
                      elasticIn(kSlidePeriod, moveBy(seconds, offset)), hide()));
}

float GmActoinUtil::SetAppearDisAppearToCurrentFoword(Vec2 offset, float seconds, Node* node)
{
    constexpr float kStay = 1.2f;
    // From a place at 300 with an offset of -100, it starts at 200, stops at 300 and leaves for
    // 500. The way out is twice as long in the same time. With `seconds` at 0.5 the result is 2.2.
    displaced(node, offset)
        .run(sequence(elasticOut(kPassPeriod, moveBy(seconds, -offset)), delay(kStay),
                      elasticIn(kPassPeriod, moveBy(seconds, offset * -2)), hide()));
    return node ? 2 * seconds + kStay : 0;
}

void GmActoinUtil::SetAppeartoCurrentBackOut(Vec2 offset, float seconds, Node* widget)
{
    // Read before `displaced` moves the widget, since `moveTo` needs the absolute target.
    const Vec2 home = Handle(widget).position();
    displaced(widget, offset).run(backOut(moveTo(seconds, home)));
}

void GmActoinUtil::SetDisappeartoCurrentBackIn(Vec2 offset, float seconds, Node* widget)
{
    const Handle handle(widget);
    handle.run(backIn(moveTo(seconds, handle.position() + offset)));
}

void GmActoinUtil::RunActionGiftLightEffect(const std::vector<Handle<ImageView>>& lights)
{
    constexpr std::pair<float, float> kFades[] = {{0.2f, 0.6f}, {0.1f, 0.3f}, {0.3f, 0.2f}, {0.5f, 0.5f}};
    for (size_t index = 0; index < lights.size(); ++index) {
        // The fifth light takes the first pair again. The four cycles last 0.8, 0.4, 0.5 and 1
        // seconds, so neighbours do not blink together.
        const auto [in, out] = kFades[index % std::size(kFades)];
        lights[index].with(restart, kTwinkleTag, forever(fadeIn(in), fadeOut(out)));
    }
}

void GmActoinUtil::SetScaleRotateForMail(Node* node)
{
    constexpr float kTilt = 2.2f;
    if (!node)
        return;
    const float pause = dynamic_cast<Widget*>(node) ? randomSeconds(3, 2) : randomSeconds(1, 1);
    const float rest = node->scale().x;
    // Wiggle and pulse share one pause and both last 0.4 seconds, which keeps the two loops in
    // step.
    restart(
        *node, kWiggleTag,
        forever(delay(pause), rotateTo(0.1f, kTilt), rotateTo(0.1f, -kTilt), rotateTo(0.1f, kTilt), rotateTo(0.1f, 0)));
    restart(*node, kPulseTag, forever(delay(pause), scaleTo(0.2f, rest * 1.1f), scaleTo(0.2f, rest)));
}

void GmActoinUtil::SetMoveSmallUpDown(Node* widget)
{
    if (!widget)
        return;
    const Vec2 rest = widget->position();
    // Both moves have absolute targets, so repeats do not add up to a drift.
    restart(*widget, kBobTag,
            forever(easeInOut(
                2, sequence(delay(randomSeconds(0.5f, 1)), moveTo(1.2f, rest + Vec2{0, 10}), moveTo(1.2f, rest)))));
}

void GmActoinUtil::SetButtonLightEffectRound(Node* button, float sweepSeconds, float widthFactor)
{
    sweepForever(button, widthFactor, GmActionBtnRound::create(sweepSeconds));
}

void GmActoinUtil::SetButtonLightEffectRect(Node* button, float sweepSeconds, float widthFactor)
{
    sweepForever(button, widthFactor * kRectLightWidth, GmActionBtnRect::create(sweepSeconds));
}
