/*
 * Forwards each call to the MPool that GetManager looks up at that moment. Nothing is kept between
 * calls, so a manager that registers later is found by the next call.
 */
#include "framework/modules/pool.h"

#include "engine/core/log.h"
#include "framework/managers.h"

namespace Tarnwick::Common::Modules::Pool {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

Transform* Pool::Spawn(const MPool::TemplatePtr& original) {
    MPool* manager = GetManager();
    // MPool::Spawn returns a reference, so null can only mean that there was no manager.
    return manager != nullptr ? &manager->Spawn(original) : nullptr;
}

Transform* Pool::Spawn(const MPool::TemplatePtr& original, const Vec3& position,
                       const Quat& rotation, Transform* parent) {
    MPool* manager = GetManager();
    return manager != nullptr ? &manager->Spawn(original, position, rotation, parent) : nullptr;
}

// The order of the arguments picks the overload: here the parent comes before the position, above
// it comes after the rotation.
Transform* Pool::Spawn(const MPool::TemplatePtr& original, Transform* parent,
                       const Vec3& localPosition, const Quat& localRotation) {
    MPool* manager = GetManager();
    return manager != nullptr ? &manager->Spawn(original, parent, localPosition, localRotation)
                              : nullptr;
}

void Pool::Despawn(engine::SceneObject& instance) {
    // Goes on to the Component overload, which holds the check for the manager.
    Despawn(instance.GetTransform());
}

void Pool::Despawn(engine::Component& instance) {
    if (MPool* manager = GetManager()) {
        manager->Despawn(instance);
    }
}

MPool* Pool::GetManager() {
    const engine::Ref<MPool> manager = ManagersCore::Managers::Resolve<MPool>();
    if (!manager) {
        engine::Log::Error("[Pool]: Action failed. MPool is not initialized.");
    }
    return manager.Get();
}

} // namespace Tarnwick::Common::Modules::Pool
