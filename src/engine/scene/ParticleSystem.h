#pragma once

#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

/// An emitter, as a `.plist` file describes it (docs/formats.md). Particles stay where they were born when it moves,
/// so a flying emitter leaves a trail.
class ParticleSystem : public Node {
public:
    struct Settings {
        int capacity = 0;
        float rate = 0;
        /// Negative: for ever.
        float duration = -1;
        /// Each is a value and its variance.
        Vec2 life, angle, speed, spin, startSize, endSize;
        Vec2 spread;
        Vec2 gravity;
        Color startColor, endColor;
        bool additive = false;
    };

    ParticleSystem(const Settings& settings, const Texture* texture);
    /// Emitting from the start; null when the file does not load.
    static ParticleSystem* create(std::string_view file, const Texture* texture);

    /// Removes every particle and emits again.
    void restart();
    /// Emits no more; the particles live out their lives.
    void stop() { m_emitting = false; }
    void setStartColor(Color color) { m_settings.startColor = color; }
    size_t particleCount() const { return m_particles.size(); }

    void update(float dt) override;

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    struct Particle {
        /// Where in the world the emitter was.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float spin;
        float startSize;
        float endSize;
        float life;
        float age;
    };

    void emit(float dt);
    float vary(Vec2 valueAndVariance);

    Settings m_settings;
    const Texture* m_texture;
    std::vector<Particle> m_particles;
    RandomSequence m_random;
    bool m_emitting = true;
    float m_elapsed = 0;
    /// The fraction of a particle that is due.
    float m_owed = 0;
};
