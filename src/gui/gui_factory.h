#pragma once

#include <string_view>

#include "engine/scene/object_pool.h"

namespace Pennick::Gui {

/// Takes elements out of the object pool "GuiPool", whose templates are named after their
/// controller's class.
class GuiFactory {
public:
    static constexpr std::string_view PoolName = "GuiPool";

    virtual ~GuiFactory() = default;

    /// Each gives null when the pool has no such template.
    virtual engine::SceneObject* CreateGuiObject(const engine::TypeInfo& type);
    virtual engine::SceneObject* CreateModalObject();

    template <class T>
    engine::SceneObject* CreateGuiObject() {
        return CreateGuiObject(engine::TypeOf<T>());
    }

    /// Puts an element back under the pool, inactive.
    void Return(engine::SceneObject& element) const;

private:
    engine::Ref<engine::ObjectPool> _pool = engine::ObjectPool::Find(PoolName);
};

} // namespace Pennick::Gui
