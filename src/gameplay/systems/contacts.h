#pragma once

#include "engine/physics/collider.h"

namespace Pennick::Glimtrail::Systems {

/// Whose collider this is: the `T` on its object's parent, or null.
template <class T>
T* OwnerOf(const engine::Collider& collider) {
    const engine::SceneObject* parent = collider.GetSceneObject().Parent();
    return parent != nullptr ? parent->GetComponent<T>() : nullptr;
}

} // namespace Pennick::Glimtrail::Systems
