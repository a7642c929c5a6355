/*
 * Hands out copies of templates and takes them back. A template's stock has two lists: Take moves
 * a copy from free to out, and Despawn moves it back. The lists hold Refs, so a copy destroyed
 * elsewhere reads as null and is dropped at the next Take from that stock. Hooks of a copy may
 * call back into the pool and add stocks, which is why a stock is looked up by index around such
 * calls.
 */
#include "engine/scene/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

struct KnownPools {
    std::vector<Ref<ObjectPool>> pools;
};

constexpr int MaxPreload = 1000;

} // namespace

void ObjectPool::Describe(TypeBuilder<ObjectPool>& type) {
    type.RequiredField("poolName", &ObjectPool::_poolName)
        .Field("keepAcrossScenes", &ObjectPool::_keepAcrossScenes)
        .Field("templates", &ObjectPool::_stocks);
}

void ObjectPool::Stock::Describe(TypeBuilder<Stock>& type) {
    type.RequiredField("template", &Stock::original)
        // Up to what a pool may make ahead.
        .Field("preload", &Stock::preload, Between(0, MaxPreload));
}

ObjectPool* ObjectPool::Find(std::string_view poolName) {
    // Among pools of one name the first attached wins. Destroyed pools are passed over here and
    // leave the list when the next pool attaches.
    for (const Ref<ObjectPool>& pool : RunScoped<KnownPools>().pools) {
        if (pool && pool->_poolName == poolName) {
            return pool.Get();
        }
    }
    return nullptr;
}

void ObjectPool::OnAttached() {
    auto& pools = RunScoped<KnownPools>().pools;
    std::erase_if(pools, [](const Ref<ObjectPool>& pool) { return !pool; });
    pools.emplace_back(this);
}

void ObjectPool::OnCreated() {
    if (_keepAcrossScenes) {
        GetSceneObject().KeepAcrossScenes();
    }
    // By index, here and below: a copy's hooks may spawn from this pool.
    for (std::size_t i = 0; i < _stocks.size(); ++i) {
        for (int made = 0; made < _stocks[i].preload; ++made) {
            SceneObject& copy = MakeCopy(*_stocks[i].original);
            _stocks[i].free.emplace_back(copy);
        }
    }
}

void ObjectPool::CopyStateFrom(const Component& /*original*/, const CopyMap& /*copies*/) {
    // The stocks came along whole, with the original's own copies in them.
    for (Stock& stock : _stocks) {
        // A Ref to a copy outside the pool's subtree still points at the original's object, so two
        // pools would claim it. The template and preload stay, and OnCreated fills the new stock
        // from them.
        stock.free.clear();
        stock.out.clear();
    }
}

Transform& ObjectPool::Spawn(const std::shared_ptr<Template>& original) {
    SceneObject& copy = Take(original);
    copy.SetActive(true);
    return copy.GetTransform();
}

Transform& ObjectPool::Spawn(const std::shared_ptr<Template>& original, const Vec3& position,
                             const Quat& rotation, Transform* parent) {
    SceneObject& copy = Take(original);
    Transform& transform = copy.GetTransform();
    // The parent comes first: reparenting keeps the local pose, so a world pose set before it
    // would shift with the new parent.
    if (parent != nullptr) {
        transform.SetParent(parent, Keep::LocalPose);
    }
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    copy.SetActive(true);
    return transform;
}

Transform* ObjectPool::Spawn(std::string_view templateName) {
    for (const Stock& stock : _stocks) {
        if (stock.original->Prototype().Name() == templateName) {
            // Passes its own shared pointer, since a hook that adds a stock may move the vector
            // and leave a reference into it dangling.
            return &Spawn(std::shared_ptr(stock.original));
        }
    }
    return nullptr;
}

void ObjectPool::Despawn(Transform& instance) {
    const Ref copy(instance.GetSceneObject());
    for (std::size_t i = 0; i < _stocks.size(); ++i) {
        // The copy leaves the out list before its hooks run and joins the free list after them, so
        // a hook that spawns cannot be handed the copy that is just being switched off.
        if (std::erase(_stocks[i].out, copy) > 0) {
            copy->SetActive(false);
            _stocks[i].free.push_back(copy);
            return;
        }
    }
    Log::Error(fmt::format("\"{}\" is not out of the pool \"{}\".", instance.Name(), _poolName),
               this);
}

bool ObjectPool::IsOut(const SceneObject& instance) const {
    const Ref copy(instance);
    return std::ranges::any_of(_stocks, [&copy](const Stock& stock) {
        return std::ranges::find(stock.out, copy) != stock.out.end();
    });
}

std::size_t ObjectPool::StockIndex(const std::shared_ptr<Template>& original) {
    if (!original) {
        throw std::invalid_argument("a pool cannot spawn without a template");
    }
    const std::size_t index =
        std::ranges::find(_stocks, original, &Stock::original) - _stocks.begin();
    if (index == _stocks.size()) {
        _stocks.push_back({original});
    }
    return index;
}

SceneObject& ObjectPool::MakeCopy(const Template& original) {
    // Under an inactive pool the copy would miss its first enabling.
    Transform* const parent = GetSceneObject().IsActiveInHierarchy() ? &GetTransform() : nullptr;
    SceneObject& copy = original.Instantiate(parent);
    // Switches on even a root that the template has inactive, so that the first hooks run now and
    // not at the first Spawn.
    copy.SetActive(true);
    copy.SetActive(false);
    copy.GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
    return copy;
}

SceneObject& ObjectPool::Take(const std::shared_ptr<Template>& original) {
    const std::size_t index = StockIndex(original);
    const auto isGone = [](const Ref<SceneObject>& copy) { return !copy; };
    std::erase_if(_stocks[index].free, isGone);
    std::erase_if(_stocks[index].out, isGone);
    if (_stocks[index].free.empty()) {
        SceneObject& copy = MakeCopy(*original);
        _stocks[index].free.emplace_back(copy);
    }
    // Taken only after MakeCopy, whose hooks may have moved the stocks. The copy returned last
    // goes out first: with A and B free, B is handed out and A stays.
    Stock& stock = _stocks[index];
    stock.out.push_back(stock.free.back());
    stock.free.pop_back();
    return *stock.out.back();
}

} // namespace engine
