/*
 * Emits, ages and draws particles from settings read out of a JSON file. Each `update` ages the
 * living, removes the expired and then lets `emit` add those that have fallen due. A particle's
 * values are drawn at random once, at birth; `draw` derives its place, size and colour from them
 * and its age, so nothing but the age changes between frames.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/JsonGeometry.h"
#include "engine/render/Canvas.h"

namespace {

constexpr int kLargestCapacity = 2000;

ParticleSystem::Settings readSettings(Json file)
{
    // The clamp bounds the memory that the constructor reserves. Without an end size, particles
    // keep to the range of the start size.
    return {
        .capacity = std::clamp(file["capacity"].asInt(), 0, kLargestCapacity),
        .rate = file["rate"].asFloat(),
        .duration = file["duration"].asFloat(-1),
        .life = readVec2(file["life"], {1, 0}),
        .angle = readVec2(file["angle"]),
        .speed = readVec2(file["speed"]),
        .spin = readVec2(file["spin"]),
        .startSize = readVec2(file["startSize"]),
        .endSize = readVec2(file["endSize"], readVec2(file["startSize"])),
        .spread = readVec2(file["spread"]),
        .gravity = readVec2(file["gravity"]),
        .startColor = readColor(file["startColor"]),
        .endColor = readColor(file["endColor"]),
        .additive = file["additive"].asBool(),
    };
}

} // namespace

// Each emitter has a sequence of its own, so that effects never disturb the game's random numbers.
ParticleSystem::ParticleSystem(const Settings& settings, const Texture* texture)
    : m_settings(settings), m_texture(texture), m_random(static_cast<uint32_t>(aliveCount()))
{
    m_particles.reserve(static_cast<size_t>(settings.capacity));
    setAdditive(settings.additive);
    scheduleUpdate();
}

ParticleSystem* ParticleSystem::create(std::string_view file, const Texture* texture)
{
    const std::optional<JsonDocument> document = JsonDocument::load(file);
    return document ? makeNode<ParticleSystem>(readSettings(document->root()), texture) : nullptr;
}

void ParticleSystem::restart()
{
    m_particles.clear();
    m_emitting = true;
    m_elapsed = m_owed = 0;
}

void ParticleSystem::update(float dt)
{
    // Ageing comes before emission, so newborns are not aged by a step they were born in; `emit`
    // gives them their share of it.
    for (Particle& particle : m_particles)
        particle.age += dt;
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting)
        emit(dt);
}

void ParticleSystem::emit(float dt)
{
    // The last step counts only up to the duration: with 1 second in all, 0.95 elapsed and a step
    // of 0.1, particles are due for 0.05.
    const float span = m_settings.duration < 0 ? dt : std::min(dt, m_settings.duration - m_elapsed);
    m_elapsed += dt;
    m_emitting = m_settings.duration < 0 || m_elapsed < m_settings.duration;

    const Vec2 birthplace = toWorld(Vec2{});
    // Fractions carry over: at 50 a second and 60 frames a second, 0.83 is due after the first
    // frame and none is born; after the second it is 1.67, so one is born and 0.67 stays.
    for (m_owed += m_settings.rate * span; m_owed >= 1 && std::ssize(m_particles) < m_settings.capacity; --m_owed) {
        // Sine before cosine makes 0 degrees point up and 90 to the right.
        const float angle = radians(vary(m_settings.angle));
        m_particles.push_back({
            .birthplace = birthplace,
            .offset = {vary({0, m_settings.spread.x}), vary({0, m_settings.spread.y})},
            .velocity = Vec2{std::sin(angle), std::cos(angle)} * vary(m_settings.speed),
            .spin = vary(m_settings.spin),
            .startSize = vary(m_settings.startSize),
            .endSize = vary(m_settings.endSize),
            .life = vary(m_settings.life),
            .age = m_random.between(0, span), // Born at some moment of this step, however long it is.
        });
    }
    // Whole particles that found no room are forgotten, so 3.4 becomes 0.4 and no burst follows
    // when space appears.
    m_owed -= std::floor(m_owed);
}

float ParticleSystem::vary(Vec2 valueAndVariance)
{
    // A value of 10 with variance 3 gives something from 7 to 13.
    return valueAndVariance.x + m_random.between(-valueAndVariance.y, valueAndVariance.y);
}

void ParticleSystem::draw(Canvas& canvas, const Brush& brush)
{
    constexpr Rect kUnitSquare = {-0.5f, -0.5f, 1, 1};
    if (!m_texture)
        return;

    for (const Particle& particle : m_particles) {
        const float age = particle.age;
        // A newborn's random age may already exceed its life. This also keeps a life of zero out
        // of the division below.
        if (age >= particle.life)
            continue;
        const float t = age / particle.life;
        // Variance can push a size below zero, which would mirror the picture.
        const float side = std::max(mix(particle.startSize, particle.endSize, t), 0.f);
        // Computed from the age instead of being summed up step by step, so the path does not
        // depend on the frame rate.
        const Vec2 place = particle.offset + particle.velocity * age + m_settings.gravity * (age * age / 2);

        Brush own = brush.tinted(mix(m_settings.startColor, m_settings.endColor, t));
        // Only the origin is replaced by the birthplace. The emitter's present rotation and scale
        // still act on particles already in flight.
        own.transform.origin = canvas.designToPixels()(particle.birthplace);
        own.transform = own.transform * Affine::placing({}, place, {side, side}, particle.spin * age);
        canvas.draw(own, kUnitSquare, *m_texture, m_texture->whole());
    }
}
