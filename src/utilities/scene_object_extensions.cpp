/*
 * Places copies and empty objects under parents, walks and removes children, and destroys run-time
 * material copies. InstantiateInParent builds on InitializeParent and RestoreOffsets, and
 * RemoveAllChildren on the backward walk of GetChildren. Both material clearing functions end in
 * DestroyMaterialCopies, which picks materials by name; they differ in which renderers they let
 * through.
 */
#include "utilities/scene_object_extensions.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "utilities/pennick_log.h"

namespace SceneObjectExtensions {
namespace {

void DestroyMaterialCopies(const engine::Renderer& renderer) {
    for (const auto& material : renderer.SharedMaterials()) {
        // A null entry fails this test too, so Destroy is not called through a null pointer.
        if (checkMaterialIsCloneOrInstance(material.get())) {
            material->Destroy();
        }
    }
}

} // namespace

void InitializeParent(engine::Transform& transform, engine::Transform* parent) {
    transform.SetParent(parent, engine::Keep::LocalPose);
    transform.SetLocalRotation({});
    transform.SetLocalPosition({});
    transform.SetLocalScale(engine::Vec3(1));
}

void RestoreOffsets(engine::SceneObject& copy, const engine::Template& original) {
    // The prototype decides here, so the copy must have a rectangle whenever the template's
    // prototype has one.
    if (const engine::RectTransform* authored = original.Prototype().GetRectTransform()) {
        copy.GetRectTransform()->SetOffsetMin(authored->OffsetMin());
        copy.GetRectTransform()->SetOffsetMax(authored->OffsetMax());
    }
}

engine::SceneObject& InstantiateInParent(const engine::Template& original,
                                         engine::Transform& parent, bool saveOffests) {
    engine::SceneObject& copy = original.Instantiate(&parent);
    copy.SetActive(true);
    InitializeParent(copy.GetTransform(), &parent);
    // Comes after InitializeParent so that the position set there cannot displace the restored
    // offsets.
    if (saveOffests) {
        RestoreOffsets(copy, original);
    }
    return copy;
}

engine::SceneObject& CreateEmptyChild(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& child =
        engine::Scene::Current().CreateObject(std::move(name), &parent.GetTransform());
    // This is the world rotation: under a parent turned by 90 degrees, the child gets a local turn
    // of -90.
    child.GetTransform().SetRotation({});
    return child;
}

void GetChildren(const engine::Transform* transform, const ObjectPredicate& predicate,
                 const std::function<void(engine::SceneObject&)>& action) {
    // Counting down keeps the lower indices valid when the action detaches its child: of three
    // children, 2 goes first, then 1, then 0.
    for (int i = transform != nullptr ? transform->ChildCount() : 0; i-- > 0;) {
        // An action may remove more than its own child. If the call for index 2 empties the
        // parent, indices 1 and 0 are skipped.
        if (i < transform->ChildCount()) {
            engine::SceneObject& child = transform->Child(i).GetSceneObject();
            if (predicate(child)) {
                action(child);
            }
        }
    }
}

void RemoveAllChildren(const engine::Transform* transform, const ObjectPredicate& predicate) {
    // Calling an empty std::function throws, so a missing predicate is turned into one that
    // accepts every child.
    const auto accepts = [&](engine::SceneObject& child) { return !predicate || predicate(child); };
    GetChildren(transform, accepts, [](engine::SceneObject& child) {
        // Destruction waits for the end of the frame, so it is the detaching that takes the child
        // out of the parent now.
        child.GetTransform().SetParent(nullptr);
        child.Destroy();
    });
}

std::optional<std::string> GetFullHierarchyName(const engine::Transform* transform,
                                                std::string_view separator) {
    if (transform == nullptr) {
        Pennick::Utils::PennickLog::LogError("Target transrom is null");
        return std::nullopt;
    }
    std::string name = transform->Name();
    // Each parent goes in front of the name so far: for C under B under A with "/" as separator,
    // it grows from "C" to "B/C" to "A/B/C".
    while ((transform = transform->Parent()) != nullptr) {
        name.insert(0, separator).insert(0, transform->Name());
    }
    return name;
}

bool checkMaterialIsCloneOrInstance(const engine::Material* material) {
    return material != nullptr && (material->Name().find("(Clone)") != std::string::npos ||
                                   material->Name().find("(Instance)") != std::string::npos);
}

void ClearMaterials(const engine::SceneObject& object) {
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        // A renderer without materials of its own is skipped even if it draws with a copy, which
        // may belong to someone else. ClearSharedMaterials leaves this test out.
        if (renderer->HasOwnMaterials()) {
            DestroyMaterialCopies(*renderer);
        }
    }
}

void ClearSharedMaterials(const engine::SceneObject& object) {
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        DestroyMaterialCopies(*renderer);
    }
}

void DestroyWithMaterials(engine::SceneObject& object) {
    // The materials are found through the object's renderers, so they go first.
    ClearMaterials(object);
    object.Destroy();
}

} // namespace SceneObjectExtensions
