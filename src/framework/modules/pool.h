#pragma once

#include "framework/modules/m_pool.h"

namespace Tarnwick::Common::Modules::Pool {

/// The operations of MPool for code that does not hold it. Until the manager has registered they
/// log an error and do nothing.
class Pool {
public:
    /// Null without the manager.
    static engine::Transform* Spawn(const MPool::TemplatePtr& original);
    static engine::Transform* Spawn(const MPool::TemplatePtr& original,
                                    const engine::Vec3& position, const engine::Quat& rotation,
                                    engine::Transform* parent = nullptr);
    static engine::Transform* Spawn(const MPool::TemplatePtr& original, engine::Transform* parent,
                                    const engine::Vec3& localPosition,
                                    const engine::Quat& localRotation);

    static void Despawn(engine::SceneObject& instance);
    static void Despawn(engine::Component& instance);

private:
    static MPool* GetManager();
};

} // namespace Tarnwick::Common::Modules::Pool
