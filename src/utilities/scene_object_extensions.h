#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"

namespace engine {
class Material;
}

/// Small operations on scene objects.
namespace SceneObjectExtensions {

using ObjectPredicate = std::function<bool(engine::SceneObject&)>;

/// Puts the transform under `parent`, unturned and unscaled at its origin.
void InitializeParent(engine::Transform& transform, engine::Transform* parent);

/// Gives a copy's rectangle, if it has one, the offsets that it has in the template.
void RestoreOffsets(engine::SceneObject& copy, const engine::Template& original);

/// An active copy, placed by InitializeParent. With `saveOffests` a rectangle keeps the template's
/// offsets.
engine::SceneObject& InstantiateInParent(const engine::Template& original,
                                         engine::Transform& parent, bool saveOffests);

inline engine::SceneObject& InstantiateInParent(const engine::Template& original,
                                                engine::SceneObject& parent, bool saveOffests) {
    return InstantiateInParent(original, parent.GetTransform(), saveOffests);
}

/// The copy's first `T`, or null.
template <class T>
T* InstantiateInParent(const engine::Template& original, auto& parent, bool saveOffests) {
    return InstantiateInParent(original, parent, saveOffests).template GetComponent<T>();
}

/// At the parent's origin and unscaled, but unturned in the world.
engine::SceneObject& CreateEmptyChild(engine::SceneObject& parent, std::string name);

/// Runs `action` on each child that `predicate` accepts, the last first, so that it may detach or
/// destroy the child that it is given. A null transform does nothing.
void GetChildren(const engine::Transform* transform, const ObjectPredicate& predicate,
                 const std::function<void(engine::SceneObject&)>& action);

/// The same on each child's first `T`.
template <class T>
void GetChildren(const engine::Transform& transform, const std::function<bool(T&)>& predicate,
                 const std::function<void(T&)>& action) {
    const auto accepts = [&](engine::SceneObject& child) {
        T* component = child.GetComponent<T>();
        return component != nullptr && predicate(*component);
    };
    GetChildren(&transform, accepts,
                [&](engine::SceneObject& child) { action(*child.GetComponent<T>()); });
}

/// Detaches the children now, and destroys them at the end of the frame. Without a predicate, all.
void RemoveAllChildren(const engine::Transform* transform, const ObjectPredicate& predicate = {});

/// The names from the root down; nothing for a null transform.
std::optional<std::string> GetFullHierarchyName(const engine::Transform* transform,
                                                std::string_view separator);

inline engine::RectTransform* RectTransform(const engine::SceneObject& object) {
    return object.GetRectTransform();
}

inline bool GetActive(const engine::SceneObject& object) {
    return object.IsActiveInHierarchy();
}

/// The object's first `T`, which is added when there is none.
template <class T>
T& EnsureComponent(engine::SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing != nullptr ? *existing : object.AddComponent<T>();
}

template <class T>
T* GetComponentInChildren(const engine::SceneObject& object, bool includeInactive) {
    using enum engine::Include;
    return object.GetComponentInChildren<T>(includeInactive ? Inactive : ActiveOnly);
}

/// Active or not, parents before their children. Empty for a null object.
template <class T>
std::vector<T*> GetComponentsInChildHierarchy(const engine::SceneObject* object) {
    return object != nullptr ? object->GetComponentsInChildren<T>(engine::Include::Inactive)
                             : std::vector<T*>();
}

/// Shaders need no fixing here.
template <class T>
T FixLocalShaders(T value) {
    return value;
}

/// Whether the material is a copy made at run time, by its name.
bool checkMaterialIsCloneOrInstance(const engine::Material* material);
/// Destroys the copies that the renderers on the object and its active descendants have made for
/// themselves. Authored materials are left alone.
void ClearMaterials(const engine::SceneObject& object);
/// The same for every copy that they draw with, whoever else shares it.
void ClearSharedMaterials(const engine::SceneObject& object);
void DestroyWithMaterials(engine::SceneObject& object);

} // namespace SceneObjectExtensions
