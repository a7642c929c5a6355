#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Transform;

/// A copy of a live object of the scene with its whole subtree: names, active switches, layers,
/// local poses, the children in their order and every component with the values of its described
/// fields. A reference held by the copy to an object or component of the subtree points at its
/// copy; one to anything else stays as it is. What else of a component's state a copy gets, its
/// header says; by default none. The copy is built whole, then placed under `parent`, or as a root,
/// and lives through the same hooks as a template's new copy. The original does not change. Throws
/// std::logic_error for an object or a parent that is not part of the scene.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

} // namespace engine
