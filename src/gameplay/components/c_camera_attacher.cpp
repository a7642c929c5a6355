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
}

} // namespace Pennick::Glimtrail::Components
