/*
 * Bends the time of an action: Ease keeps the inner action's duration but seeks it to the point
 * that a curve gives for t. The curves describe a slow start, and the out and inOut templates
 * derive the other forms by mirroring them.
 */
#include "engine/action/Actions.h"

namespace {

/// About a tenth of the way.
constexpr float kOvershoot = 1.70158f;
// inOut halves each curve, so the larger value makes the dip in each half about a tenth again.
constexpr float kOvershootOfEachHalf = kOvershoot * 1.525f;

using Curve = float (*)(float t, float shape);

float power(float t, float rate)
{
    return std::pow(t, rate);
}

float elastic(float t, float period)
{
    // The swing doubles with every tenth of t and reaches 1 at the end, but at t = 0 it is not
    // quite 0.
    return std::exp2(10 * (t - 1)) * std::cos(radians(360) * (t - 1) / period);
}

float back(float t, float overshoot)
{
    // Below 0 at first: with kOvershoot, t = 0.5 gives about -0.09.
    return t * t * ((overshoot + 1) * t - overshoot);
}

template <Curve in>
float out(float t, float shape)
{
    return 1 - in(1 - t, shape);
}

template <Curve in>
float inOut(float t, float shape)
{
    // With power at rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t, shape) / 2 : 1 - in(2 - 2 * t, shape) / 2;
}

class Ease final : public Action {
public:
    Ease(Curve curve, float shape, ActionPtr inner)
        : Action(inner->duration()), m_curve(curve), m_shape(shape), m_inner(std::move(inner))
    {
    }

    // The inner action keeps the target; this class never uses its own.
    void startWithTarget(Node& node) override { m_inner->startWithTarget(node); }
    void update(float t) override
    {
        // The ends bypass the curve, so the inner action reaches exactly its full duration, while
        // in between the curve may leave the range.
        m_inner->seek(duration() * (t > 0 && t < 1 ? m_curve(t, m_shape) : std::clamp(t, 0.f, 1.f)));
    }
    void stop() override { m_inner->stop(); }

private:
    Curve m_curve;
    float m_shape;
    ActionPtr m_inner;
};

ActionPtr ease(Curve curve, float shape, ActionPtr action)
{
    return action ? std::make_unique<Ease>(curve, shape, std::move(action)) : nullptr;
}

} // namespace

ActionPtr easeIn(float rate, ActionPtr action)
{
    return ease(power, rate, std::move(action));
}

ActionPtr easeOut(float rate, ActionPtr action)
{
    // The reciprocal bends the curve the other way: rate 2 takes 0.25 to 0.5.
    return ease(power, 1 / rate, std::move(action));
}

ActionPtr easeInOut(float rate, ActionPtr action)
{
    return ease(inOut<power>, rate, std::move(action));
}

ActionPtr elasticIn(float period, ActionPtr action)
{
    return ease(elastic, period, std::move(action));
}

ActionPtr elasticOut(float period, ActionPtr action)
{
    return ease(out<elastic>, period, std::move(action));
}

ActionPtr backIn(ActionPtr action)
{
    return ease(back, kOvershoot, std::move(action));
}

ActionPtr backOut(ActionPtr action)
{
    return ease(out<back>, kOvershoot, std::move(action));
}

ActionPtr backInOut(ActionPtr action)
{
    return ease(inOut<back>, kOvershootOfEachHalf, std::move(action));
}
