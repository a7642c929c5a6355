#pragma once

#include "engine/core/roster.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

enum class ShadowMode { None = 0, Hard = 1, Soft = 2 };
ENGINE_ENUM(ShadowMode, None, Hard, Soft)

/// The sun: it shines along its object's forward axis. The first one that is enabled counts.
class Light final : public Component {
    ENGINE_TYPE(Light, Component)

public:
    static void Describe(TypeBuilder<Light>& type);

    Color color = Color::White();
    float intensity = 1;
    /// Scales the ambient light.
    float bounceIntensity = 1;
    /// The quality level may allow less.
    ShadowMode shadowMode = ShadowMode::Soft;
    /// From 0 for no shadow to 1 for the whole of the environment's shadow colour.
    float shadowStrength = 1;

private:
    void OnEnabled() override;
    void OnDisabled() override { _seat.Leave(); }

    Seat _seat;
};

} // namespace engine
