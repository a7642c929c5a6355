/*
 * Describes the optional camera field and checks that the component sits on a crowd's object.
 */
#include "gameplay/components/c_camera_attacher.h"

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "gameplay/components/c_crowd.h"

namespace Pennick::Glimtrail::Components {

void CCameraAttacher::Describe(engine::TypeBuilder<CCameraAttacher>& type) {
    type.Field("cam", &CCameraAttacher::cam);
}

void CCameraAttacher::Validate() {
    if (GetComponent<CCrowd>() == nullptr) {
        throw engine::FieldError("CCrowd", "must be on the camera attacher's object");
    }
    // The camera's object leaves the level on loading, and a crowd held by that object would go
    // with it.
    if (cam && GetTransform().IsWithin(cam->GetTransform())) {
        throw engine::FieldError("cam", "must be on an object that does not hold the crowd");
    }
}

} // namespace Pennick::Glimtrail::Components
