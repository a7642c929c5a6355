#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Cuts the graphics on its object and below it to the upright box around its rectangle, for the
/// eye and for pointers. It does not reach into a canvas that overrides its sorting.
class RectMask : public Component {
    ENGINE_TYPE(RectMask, Component)
};

} // namespace engine
