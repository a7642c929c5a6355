#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace engine {

/// Throws a burst of small copies of its model each time it is enabled. They fly in world space
/// and in game time, and shrink away. Pairs of numbers are ranges to draw from, by a generator of
/// their own, so that an effect never changes what happens in the game. A copy of its object
/// throws a burst of its own when it is enabled, and none of this one's particles.
class ParticleEmitter final : public Renderer {
    ENGINE_TYPE(ParticleEmitter, Renderer)

public:
    static void Describe(TypeBuilder<ParticleEmitter>& type);

    ParticleEmitter() { castShadows = false; }

    /// True from being enabled until the last particle has gone.
    bool IsAlive() const { return _burstIsDue || !_particles.empty(); }

private:
    friend class ParticleService;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    /// Refuses a range of lifetimes, speeds or sizes that ends before it begins.
    void Validate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Submit(DrawList& list) override;
    void Advance(float seconds, RandomGenerator& random);
    Particle Emit(RandomGenerator& random) const;

    int _count = 12;
    Vec2 _lifetime{0.6f, 1};
    Vec2 _speed{2, 4};
    Vec2 _size{1, 1};
    /// How far from the object's up axis they may head, in degrees; 180 is everywhere.
    float _spread = 60;
    /// How far from the object they start.
    float _radius = 0;
    float _gravity = 9.81f;
    /// The share of the speed that is lost in a second.
    float _drag = 0;
    float _spinDegreesPerSecond = 360;
    /// Each particle is tinted with one of these.
    std::vector<Color> _colors;

    bool _burstIsDue = false;
    std::vector<Particle> _particles;
    Seat _simulationSeat;
};

} // namespace engine
