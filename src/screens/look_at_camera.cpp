/*
 * Turns the object towards the main camera each frame, searching only while it holds none.
 */
#include "screens/look_at_camera.h"

#include "engine/render/camera.h"

namespace Pennick::Brindle {

void LookAtCamera::OnFrame() {
    if (!_cam) {
        _cam = engine::Camera::Main();
    }
    if (_cam) {
        GetTransform().LookAt(_cam->GetTransform().Position());
    }
}

} // namespace Pennick::Brindle
