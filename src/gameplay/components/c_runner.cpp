/*
 * Names the runner's asset fields and checks that the road's edges are in order and that the
 * finish detector can be moved freely.
 */
#include "gameplay/components/c_runner.h"

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"

namespace Pennick::Glimtrail::Components {

void CRunner::Describe(engine::TypeBuilder<CRunner>& type) {
    type.Field("leftRoadBorder", &CRunner::leftRoadBorder)
        .Field("rightRoadBorder", &CRunner::rightRoadBorder)
        .RequiredField("actionCollider", &CRunner::actionCollider);
}

void CRunner::Validate() {
    engine::RequireInOrder("leftRoadBorder", leftRoadBorder, "rightRoadBorder", rightRoadBorder);
    // SetRunnerBorders moves this collider's object to the front tooth, and a runner within that
    // object would be dragged along.
    if (GetTransform().IsWithin(actionCollider->GetTransform())) {
        throw engine::FieldError("actionCollider", "must be on an object below the runner");
    }
}

} // namespace Pennick::Glimtrail::Components
