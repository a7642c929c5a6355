#pragma once

#include <memory>

#include "engine/scene/object_pool.h"
#include "framework/manager.h"

namespace Tarnwick::Common::Modules::Pool {

/// Puts one object pool behind a manager. Without a pool it does not register.
class MPool : public ManagersCore::Manager<MPool> {
    ENGINE_TYPE(MPool, Manager<MPool>)

public:
    using TemplatePtr = std::shared_ptr<engine::Template>;

    static void Describe(engine::TypeBuilder<MPool>& type);

    engine::Transform& Spawn(const TemplatePtr& original);
    /// At a position and rotation in the world.
    engine::Transform& Spawn(const TemplatePtr& original, const engine::Vec3& position,
                             const engine::Quat& rotation, engine::Transform* parent = nullptr);
    engine::Transform& Spawn(const TemplatePtr& original, engine::Transform* parent,
                             const engine::Vec3& localPosition, const engine::Quat& localRotation);

    /// Takes the instance back, under the pool's own object.
    void Despawn(engine::SceneObject& instance);
    void Despawn(engine::Component& instance);

private:
    engine::Task<> ManagerInitialization() override;

    engine::Ref<engine::ObjectPool> _pool;
};

} // namespace Tarnwick::Common::Modules::Pool
