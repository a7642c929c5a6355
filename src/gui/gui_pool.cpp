/*
 * Reuses copies of templates, with one Pool for each template. GetPool finds or makes the pool,
 * Spawn moves a copy from the free list to the spawned one, and Unspawn moves it back. Each copy
 * carries a weak link to its pool, so it can be returned without naming that pool. Neither Spawn
 * nor Unspawn notifies IPoolable parts; that is left to callers of PoolableUtils.
 */
#include "gui/gui_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "utilities/pennick_log.h"
#include "utilities/poolable.h"
#include "utilities/scene_object_extensions.h"

namespace Pennick::Gui::GuiPool {
namespace {

struct CurrentRegistry {
    engine::Ref<GuiPoolRegistry> registry;
};

} // namespace

void Pool::Allocate(int count) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& instance = _template->Instantiate(&*_parent);
        Store(instance);
        // Weak, so copies that outlive the registry do not keep the pool alive.
        instance.AddComponent<PoolComponent>().Pool = weak_from_this();
    }
}

engine::SceneObject& Pool::Spawn() {
    // Free copies can be destroyed from outside. Dropping them first makes sure that back() below
    // is a live one.
    std::erase_if(_freeObjects, [](const auto& instance) { return !instance; });
    if (_freeObjects.empty()) {
        Allocate(1);
    }
    engine::SceneObject& instance = *_freeObjects.back();
    _freeObjects.pop_back();
    _spawnedObjects.emplace_back(instance);
    instance.SetActive(true);
    return instance;
}

engine::SceneObject& Pool::SpawnUnder(engine::Transform& parent, bool saveOffsets) {
    engine::SceneObject& instance = Spawn();
    // The copy is already active when it changes parent. The offsets follow, because this call
    // resets the placement.
    SceneObjectExtensions::InitializeParent(instance.GetTransform(), &parent);
    if (saveOffsets) {
        SceneObjectExtensions::RestoreOffsets(instance, *_template);
    }
    return instance;
}

void Pool::Unspawn(engine::SceneObject& instance) {
    // Zero also covers a second return of the same copy, which therefore cannot enter the free
    // list twice.
    if (std::erase(_spawnedObjects, engine::Ref(instance)) == 0) {
        Utils::PennickLog::LogError("Trying to unspawn object from another pool");
        return;
    }
    Store(instance);
}

void Pool::Store(engine::SceneObject& instance) {
    SceneObjectExtensions::InitializeParent(instance.GetTransform(), &*_parent);
    instance.SetActive(false);
    _freeObjects.emplace_back(instance);
}

void PoolComponent::Unspawn() {
    if (const auto pool = Pool.lock()) {
        pool->Unspawn(GetSceneObject());
    } else {
        GetSceneObject().Destroy();
    }
}

Pool& GuiPoolRegistry::GetPool(const std::shared_ptr<engine::Template>& original) {
    if (!original) {
        throw std::invalid_argument("a pool needs a template");
    }
    engine::Ref<GuiPoolRegistry>& registry = engine::RunScoped<CurrentRegistry>().registry;
    // Empty on first use and again once the scene has taken the last registry with it; the new one
    // starts without pools.
    if (!registry) {
        registry = engine::Scene::Current()
                       .CreateObject(StaticType().Name())
                       .AddComponent<GuiPoolRegistry>();
    }
    auto& pools = registry->_pools;
    // Templates are matched by pointer, so two with equal content get separate pools. The vector
    // holds shared pointers, so a returned Pool& stays valid when it grows.
    const auto found = std::ranges::find(pools, original, &Pool::GetTemplate);
    return found != pools.end()
               ? **found
               : *pools.emplace_back(std::make_shared<Pool>(original, registry->GetTransform()));
}

void GuiPoolRegistry::Unspawn(engine::SceneObject& instance) {
    if (auto* component = instance.GetComponent<PoolComponent>()) {
        component->Unspawn();
    } else {
        instance.Destroy();
    }
}

void PoolableUtils::NotifySpawn(const engine::SceneObject& root) {
    for (IPoolable* poolable : root.GetComponentsInChildren<IPoolable>(engine::Include::Inactive)) {
        poolable->OnSpawn();
    }
}

void PoolableUtils::NotifyUnspawn(const engine::SceneObject& root) {
    for (IPoolable* poolable : root.GetComponentsInChildren<IPoolable>(engine::Include::Inactive)) {
        poolable->OnUnspawn();
    }
}

} // namespace Pennick::Gui::GuiPool
