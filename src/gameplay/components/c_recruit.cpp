/*
 * Declares the references that a tooth can't do without and checks where its two colliders sit.
 * Validate dereferences both colliders unchecked, so it relies on their fields being required.
 */
#include "gameplay/components/c_recruit.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace Pennick::Glimtrail::Components {

void CRecruit::Describe(engine::TypeBuilder<CRecruit>& type) {
    type.RequiredField("renderer", &CRecruit::renderer)
        .RequiredField("actionCollider", &CRecruit::actionCollider)
        .RequiredField("recruitCollider", &CRecruit::recruitCollider)
        .RequiredField("anim", &CRecruit::anim)
        .RequiredField("healthyTeeth", &CRecruit::healthyTeeth)
        .RequiredField("deathFX", &CRecruit::deathFX);
}

void CRecruit::Validate() {
    // A direct child is demanded, since OwnerOf looks for the tooth just one level above the
    // collider's object.
    const auto requireChild = [this](std::string_view field, const engine::Collider& collider) {
        if (collider.GetTransform().Parent() != &GetTransform()) {
            throw engine::FieldError(field, "must be on a child of the tooth");
        }
    };
    requireChild("actionCollider", *actionCollider);
    requireChild("recruitCollider", *recruitCollider);
    // Join activates the object of recruitCollider, while actionCollider has to work before that,
    // so one object can't serve both.
    if (&actionCollider->GetSceneObject() == &recruitCollider->GetSceneObject()) {
        throw engine::FieldError("recruitCollider", "must be on an object of its own");
    }
}

} // namespace Pennick::Glimtrail::Components
