#pragma once

#include "engine/math/color.h"
#include "engine/render/light.h"
#include "engine/render/render_backend.h"

namespace engine {

class Camera;
struct QualityLevel;

/// The sky's colours as they were when the environment's lighting was last refreshed.
struct SkyLight {
    Color above = Color::White();
    Color below = Color::White();
};

/// The values of a camera's pass, without shadows. `light` may be null.
PassValues LightScene(const Camera& camera, const Light* light, const SkyLight& sky);

/// Adds the shadow values for a map that covers what the camera sees nearby, and gives the
/// view-projection to draw that map with.
Mat4 FitShadowMap(PassValues& values, const Camera& camera, const Light& light,
                  const QualityLevel& quality);

} // namespace engine
