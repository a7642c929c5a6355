#pragma once

#include "engine/core/enums.h"

namespace engine {

/// How a motion gathers speed (in) and loses it (out). The "back" ones pull back or overshoot by
/// a tenth of the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
};
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InBack, OutBack)

/// The share of the way that is done after `fraction` of the time: exactly 0 up to 0, and exactly
/// 1 from 1 on.
float Eased(Ease ease, float fraction);

} // namespace engine
