/*
 * Polls a particle emitter each frame and removes its object once the emitter is no longer alive,
 * either back into a pool or for good. An object without an emitter is left alone.
 */
#include "framework/modules/after_play.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object_pool.h"

namespace Tarnwick::Common {

void DespawnAfterPlay::OnCreated() {
    _pool = engine::ObjectPool::Find(EffectsPoolName);
    _ps = GetComponent<engine::ParticleEmitter>();
    // Not fatal: without the pool, OnFrame destroys the object instead.
    if (!_pool) {
        engine::Log::Error(fmt::format("The scene has no pool \"{}\"", EffectsPoolName), this);
    }
}

void DespawnAfterPlay::OnFrame() {
    if (!_ps || _ps->IsAlive()) {
        return;
    }
    if (_pool && _pool->IsOut(GetSceneObject())) {
        _pool->Despawn(GetTransform());
    } else {
        GetSceneObject().Destroy();
    }
}

void DestroyAfterPlay::OnFirstFrame() {
    _ps = GetComponent<engine::ParticleEmitter>();
}

void DestroyAfterPlay::OnFrame() {
    if (_ps && !_ps->IsAlive()) {
        GetSceneObject().Destroy();
    }
}

} // namespace Tarnwick::Common
