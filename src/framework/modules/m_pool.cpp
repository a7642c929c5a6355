/*
 * Passes spawning and despawning on to one object pool, which must be set for any of these calls,
 * as they use it without a test. Initialization checks for it and aborts the registration if it is
 * absent.
 */
#include "framework/modules/m_pool.h"

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Modules::Pool {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

void MPool::Describe(engine::TypeBuilder<MPool>& type) {
    type.Field("pool", &MPool::_pool);
}

engine::Task<> MPool::ManagerInitialization() {
    if (!_pool) {
        LogError("The spawn pool is not set!");
        LogError("Initialization failed!");
        AbortRegistration();
    }
    co_return;
}

Transform& MPool::Spawn(const TemplatePtr& original) {
    return _pool->Spawn(original);
}

Transform& MPool::Spawn(const TemplatePtr& original, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    return _pool->Spawn(original, position, rotation, parent);
}

Transform& MPool::Spawn(const TemplatePtr& original, Transform* parent, const Vec3& localPosition,
                        const Quat& localRotation) {
    Transform& instance = Spawn(original);
    // The parent comes first, as the local position and rotation are relative to it.
    instance.SetParent(parent);
    instance.SetLocalPosition(localPosition);
    instance.SetLocalRotation(localRotation);
    return instance;
}

void MPool::Despawn(engine::SceneObject& instance) {
    Despawn(instance.GetTransform());
}

void MPool::Despawn(engine::Component& instance) {
    // An instance may have been spawned under another parent, so it is moved back under the pool
    // before it is handed over.
    instance.GetTransform().SetParent(&_pool->GetTransform());
    _pool->Despawn(instance.GetTransform());
}

} // namespace Tarnwick::Common::Modules::Pool
