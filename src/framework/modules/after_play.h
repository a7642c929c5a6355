#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace engine {
class ObjectPool;
class ParticleEmitter;
} // namespace engine

namespace Tarnwick::Common {

/// Gives its object back to the effects pool once the last of its particles has gone. An effect
/// that the pool did not hand out, such as one placed in the scene or a copy of a pooled one, has
/// nowhere to go back to and is destroyed instead.
class DespawnAfterPlay : public engine::Behaviour {
    ENGINE_TYPE(DespawnAfterPlay, engine::Behaviour)

public:
    /// The name that the scene's pool of effects must have.
    static constexpr std::string_view EffectsPoolName = "EffectsPool";

private:
    void OnCreated() override;
    void OnFrame() override;

    engine::Ref<engine::ParticleEmitter> _ps;
    engine::Ref<engine::ObjectPool> _pool;
};

/// Destroys its object once the last of its particles has gone.
class DestroyAfterPlay : public engine::Behaviour {
    ENGINE_TYPE(DestroyAfterPlay, engine::Behaviour)

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::ParticleEmitter> _ps;
};

} // namespace Tarnwick::Common
