/*
 * Describes the crowd's fields and checks how they are wired. The container, material and runner
 * are required, while the camera may be missing.
 */
#include "gameplay/components/c_crowd.h"

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "gameplay/components/c_camera_attacher.h"
#include "gameplay/components/c_runner.h"

namespace Pennick::Glimtrail::Components {

void CCrowd::Describe(engine::TypeBuilder<CCrowd>& type) {
    type.RequiredField("recruitsContainer", &CCrowd::recruitsContainer)
        .RequiredField("crowdMat", &CCrowd::crowdMat)
        .RequiredField("runner", &CCrowd::runner)
        .Field("cam", &CCrowd::cam)
        .Field("centerOffset", &CCrowd::centerOffset);
}

void CCrowd::Validate() {
    // A runner on another object would pass as a filled field, but the crowd belongs to the one
    // beside it.
    if (runner.Get() != GetComponent<CRunner>()) {
        throw engine::FieldError("runner", "must be on the crowd's own object");
    }
}

} // namespace Pennick::Glimtrail::Components
