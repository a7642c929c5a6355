#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

/// A small pool for widgets, apart from the object pool that holds the screens.
namespace Pennick::Gui::GuiPool {

/// The copies of one template, reused last in, first out. Make it with std::make_shared.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    /// Free copies wait under `parent`.
    Pool(std::shared_ptr<engine::Template> original, engine::Transform& parent)
        : _template(std::move(original)), _parent(parent) {}

    const std::shared_ptr<engine::Template>& GetTemplate() const { return _template; }

    void Allocate(int count);
    engine::SceneObject& Spawn();
    /// Does nothing to an object that is not out of this pool.
    void Unspawn(engine::SceneObject& instance);

    /// Unturned and unscaled at the parent's origin; with `saveOffsets`, at the template's offsets.
    template <class T>
    T* SpawnInParent(engine::Transform& parent, bool saveOffsets) {
        return SpawnUnder(parent, saveOffsets).GetComponent<T>();
    }

private:
    engine::SceneObject& SpawnUnder(engine::Transform& parent, bool saveOffsets);
    void Store(engine::SceneObject& instance);

    std::shared_ptr<engine::Template> _template;
    engine::Ref<engine::Transform> _parent;
    std::vector<engine::Ref<engine::SceneObject>> _freeObjects;
    std::vector<engine::Ref<engine::SceneObject>> _spawnedObjects;
};

/// On every copy that a Pool has made. A copy of its object is none of the pool's, and Unspawn
/// destroys it.
class PoolComponent : public engine::Behaviour {
    ENGINE_TYPE(PoolComponent, engine::Behaviour)

public:
    /// Returns this object to its pool, or destroys it when the pool is gone.
    void Unspawn();

    std::weak_ptr<GuiPool::Pool> Pool;
};

/// A Pool for each template that is asked for. It is made on first use and ends with its scene.
class GuiPoolRegistry : public engine::Behaviour {
    ENGINE_TYPE(GuiPoolRegistry, engine::Behaviour)

public:
    static Pool& GetPool(const std::shared_ptr<engine::Template>& original);
    static engine::SceneObject& Spawn(const std::shared_ptr<engine::Template>& original) {
        return GetPool(original).Spawn();
    }
    /// Destroys an object that no pool has made.
    static void Unspawn(engine::SceneObject& instance);

private:
    std::vector<std::shared_ptr<Pool>> _pools;
};

/// These tell every IPoolable on the object and below it, active or not.
namespace PoolableUtils {

void NotifySpawn(const engine::SceneObject& root);
void NotifyUnspawn(const engine::SceneObject& root);

} // namespace PoolableUtils
} // namespace Pennick::Gui::GuiPool
