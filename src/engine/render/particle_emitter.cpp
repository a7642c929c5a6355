#include "engine/render/particle_emitter.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/math/scalar.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr int MostParticles = 1000;
/// The share of its life over which a particle shrinks to nothing.
constexpr float ShrinkingShare = 0.35f;

/// Evenly among the directions within `degrees` of straight up.
Vec3 DirectionInCone(float degrees, RandomGenerator& random) {
    const float height = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float around = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float reach = std::sqrt(1 - height * height);
    return {reach * std::cos(around), height, reach * std::sin(around)};
}

} // namespace

/// Moves the particles of the emitters that have some.
class ParticleService {
public:
    ParticleService() {
        Runtime::Current().At(Stage::Particles).Subscribe([this] { Advance(); }).AddTo(_frames);
    }

    Roster<ParticleEmitter> emitters;

private:
    void Advance() {
        emitters.ForEach([this](ParticleEmitter& each) { each.Advance(Time::Delta(), _random); });
    }

    RandomGenerator _random;
    SubscriptionGroup _frames;
};

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    // Up to what an emitter holds. A particle is gone once its age reaches its lifetime, before it
    // is drawn, so a lifetime of 0 shows none. The spread is in degrees from up, to straight down;
    // drag below 0 would speed particles up.
    type.Field("count", &ParticleEmitter::_count, Between(0, MostParticles))
        .Field("lifetime", &ParticleEmitter::_lifetime, AtLeast(0))
        .Field("speed", &ParticleEmitter::_speed)
        .Field("size", &ParticleEmitter::_size, AtLeast(0))
        .Field("spread", &ParticleEmitter::_spread, Between(0, 180))
        .Field("radius", &ParticleEmitter::_radius, AtLeast(0))
        .Field("gravity", &ParticleEmitter::_gravity)
        .Field("drag", &ParticleEmitter::_drag, AtLeast(0))
        .Field("spinDegreesPerSecond", &ParticleEmitter::_spinDegreesPerSecond)
        .Field("colors", &ParticleEmitter::_colors);
}

void ParticleEmitter::Validate() {
    RequireInOrder("lifetime", _lifetime.x, _lifetime.y);
    RequireInOrder("speed", _speed.x, _speed.y);
    RequireInOrder("size", _size.x, _size.y);
}

void ParticleEmitter::OnEnabled() {
    Renderer::OnEnabled();
    // The burst waits for the frame's particle step, by when the object has been put in its place.
    _burstIsDue = true;
    RunScoped<ParticleService>().emitters.Add(*this, _simulationSeat);
}

void ParticleEmitter::OnDisabled() {
    Renderer::OnDisabled();
    _burstIsDue = false;
    _particles.clear();
    _simulationSeat.Leave();
}

void ParticleEmitter::Advance(float seconds, RandomGenerator& random) {
    if (std::exchange(_burstIsDue, false)) {
        _particles.reserve(_count);
        for (int i = 0; i < _count; ++i) {
            _particles.push_back(Emit(random));
        }
    }
    const float speedKept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity - WorldUp * (_gravity * seconds)) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
    if (_particles.empty()) {
        _simulationSeat.Leave();
    }
}

ParticleEmitter::Particle ParticleEmitter::Emit(RandomGenerator& random) const {
    const auto within = [&random](const Vec2& range) { return random.Range(range.x, range.y); };
    const Transform& transform = GetTransform();
    const Vec3 heading = transform.Rotation() * DirectionInCone(_spread, random);
    return {.position = transform.Position() + heading * within({0, _radius}),
            .velocity = heading * within(_speed),
            .spinAxis = DirectionInCone(180, random),
            .size = within(_size),
            .lifetime = within(_lifetime),
            .color = _colors.empty() ? Color::White()
                                     : _colors[random.Range(0, static_cast<int>(_colors.size()))]};
}

void ParticleEmitter::Submit(DrawList& list) {
    for (const Particle& particle : _particles) {
        const float lifeLeft = 1 - particle.age / particle.lifetime;
        const float size = particle.size * Clamp01(lifeLeft / ShrinkingShare);
        const float turned = glm::radians(_spinDegreesPerSecond) * lifeLeft * particle.lifetime;
        Mat4 matrix = glm::mat4_cast(glm::angleAxis(turned, particle.spinAxis)) * size;
        matrix[3] = Vec4(particle.position, 1);
        list.Add(*this, {matrix, particle.color}, model->Mesh().bounds.Transformed(matrix));
    }
}

} // namespace engine
