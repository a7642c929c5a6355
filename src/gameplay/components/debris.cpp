/*
 * Checks an object that is to fall off later, and then lets it fall. Release dereferences the
 * rigid body unchecked, so Validate has to have passed for the object first.
 */
#include "gameplay/components/debris.h"

#include "engine/assets/asset.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Pennick::Glimtrail::Components::Debris {

void Validate(std::string_view field, const engine::SceneObject* object) {
    if (object == nullptr) {
        throw engine::FieldError(field, "must not hold null");
    }
    if (object->GetComponent<engine::RigidBody>() == nullptr ||
        object->GetComponent<engine::Collider>() == nullptr) {
        throw engine::FieldError(field,
                                 "needs a rigid body and a collider on \"" + object->Name() + "\"");
    }
}

void Release(engine::SceneObject& object) {
    object.GetComponent<engine::RigidBody>()->SetIsKinematic(false);
    // Validate asks for one collider, but an object may have several, and one left disabled would
    // collide with nothing.
    for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        collider->SetEnabled(true);
    }
}

} // namespace Pennick::Glimtrail::Components::Debris
