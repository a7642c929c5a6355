#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Blueprint;

/// A tree of objects and components to make copies of; docs/assets.md has the file format.
/// A copy is built whole, its inner references pointing into itself, before any hook runs.
class Template final : public Asset {
    ENGINE_TYPE(Template, Asset)

public:
    Template();
    ~Template() override;

    /// A copy under `parent`, or as a root, with the template's local pose.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// A copy at a world position and rotation.
    SceneObject& Instantiate(const Vec3& position, const Quat& rotation,
                             Transform* parent = nullptr) const;

    /// The root of a copy that is never part of the scene and runs no hook, for reading what the
    /// template holds.
    const SceneObject& Prototype() const { return *_prototype.front(); }
    /// The template whose root `object` of the prototype is, as this file places it, such as the
    /// finish that a level places; null for an object that the file writes out itself.
    std::shared_ptr<const Template> PlacedAt(const SceneObject& object) const;

private:
    friend class Scene;

    void Load(const AssetFile& file) override;
    /// A copy that is in the scene but has run no hook yet.
    SceneObject& Place(Transform* parent) const;

    std::shared_ptr<const Blueprint> _blueprint;
    std::vector<std::unique_ptr<SceneObject>> _prototype;
};

} // namespace engine
