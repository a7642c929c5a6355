#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {

/// Keeps copies of templates for reuse, inactive under its own object, and is found by its name.
/// Every copy has been enabled and disabled once before it is handed out. Copies that are out
/// belong to the scene like any other object. A copy of the pool's object makes copies of its own;
/// those kept below this one come along as inactive objects that it does not hand out.
class ObjectPool final : public Component {
    ENGINE_TYPE(ObjectPool, Component)

public:
    static void Describe(TypeBuilder<ObjectPool>& type);

    /// Null when the scene has no such pool.
    static ObjectPool* Find(std::string_view poolName);

    const std::string& PoolName() const { return _poolName; }

    /// An active copy, left under the pool where it last was. The pool takes on a template that
    /// is new to it.
    Transform& Spawn(const std::shared_ptr<Template>& original);
    /// The same at a world position and rotation, which it has before it is activated.
    Transform& Spawn(const std::shared_ptr<Template>& original, const Vec3& position,
                     const Quat& rotation, Transform* parent = nullptr);
    /// A copy of the pool's template whose root has that name; null when there is none.
    Transform* Spawn(std::string_view templateName);

    /// Deactivates a copy and keeps it for the next Spawn; its parent stays. Logs an error for an
    /// object that is not out.
    void Despawn(Transform& instance);
    /// Whether this pool handed the object out and has not had it back.
    bool IsOut(const SceneObject& instance) const;

private:
    /// The copies of one template.
    struct Stock {
        static void Describe(TypeBuilder<Stock>& type);

        std::shared_ptr<Template> original;
        /// How many copies are made when the pool is created.
        int preload = 0;
        std::vector<Ref<SceneObject>> free;
        std::vector<Ref<SceneObject>> out;
    };

    void OnAttached() override;
    void OnCreated() override;
    void CopyStateFrom(const Component& original, const CopyMap& copies) override;
    std::size_t StockIndex(const std::shared_ptr<Template>& original);
    SceneObject& MakeCopy(const Template& original);
    SceneObject& Take(const std::shared_ptr<Template>& original);

    std::string _poolName;
    bool _keepAcrossScenes = false;
    std::vector<Stock> _stocks;
};

} // namespace engine
