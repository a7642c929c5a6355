#pragma once

#include "engine/core/enums.h"
#include "engine/physics/physics.h"

namespace Pennick::Brindle::AppManagers {

/// When the touch is polled: every frame, every physics step, or after every frame.
enum class InputUpdate { Update, Fixed, Late };
ENGINE_ENUM(InputUpdate, Update, Fixed, Late)

/// When the joystick can be seen.
enum class DisplayOptions { ShowOnInput, Always, Hide };
ENGINE_ENUM(DisplayOptions, ShowOnInput, Always, Hide)

enum class SwipeDirection { None, Right, Left, Up, Down };

enum class ActiveAxes { OnlyX, OnlyY, BothXY };

struct RaycastSettings {
    float MaxDistance = 0;
    int LayerMask = 0;
    engine::TriggerQuery QueryTriggerInteraction{};
};

} // namespace Pennick::Brindle::AppManagers
