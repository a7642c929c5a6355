#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Camera;
}

namespace Pennick::Brindle {

/// Keeps its object's forward axis pointing at the main camera. It stays with the camera that it
/// has found until that is destroyed, and rests while there is none.
class LookAtCamera : public engine::Behaviour {
    ENGINE_TYPE(LookAtCamera, engine::Behaviour)

private:
    void OnFrame() override;

    engine::Ref<engine::Camera> _cam;
};

} // namespace Pennick::Brindle
