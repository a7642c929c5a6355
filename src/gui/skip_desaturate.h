#pragma once

#include "engine/scene/component.h"

namespace Pennick::Utils::Desaturate {

/// Keeps GuiEffect::Desaturate away from its object and all below it.
class SkipDesaturate : public engine::Component {
    ENGINE_TYPE(SkipDesaturate, engine::Component)
};

} // namespace Pennick::Utils::Desaturate
