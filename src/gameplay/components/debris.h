#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

/// Debris is an object that waits to fall off: it has a kinematic rigid body and a disabled
/// collider.
namespace Pennick::Glimtrail::Components::Debris {

/// Throws engine::FieldError for `field` unless `object` has a rigid body and a collider.
void Validate(std::string_view field, const engine::SceneObject* object);

/// Hands the object over to the physics.
void Release(engine::SceneObject& object);

} // namespace Pennick::Glimtrail::Components::Debris
