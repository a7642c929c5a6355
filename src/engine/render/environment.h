#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
ENGINE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// The sky, the ambient light and the fog of the run.
struct Environment {
    static Environment& Current();
    /// Takes the ambient light's colours anew from the skybox.
    static void RefreshLighting();

    /// The fog mode as shaders take it: 0 while the fog is off.
    float FogModeNumber() const { return fog ? static_cast<float>(fogMode) : 0; }

    /// Its colours "_Top" and "_Bottom" tint the ambient light from above and from below.
    std::shared_ptr<Material> skybox;
    float ambientIntensity = 1;
    /// What a full shadow multiplies a surface by.
    Color shadowColor{0.42f, 0.478f, 0.627f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    /// For the two exponential modes.
    float fogDensity = 0.01f;
    /// For the linear mode: distances from the camera.
    float fogStart = 0;
    float fogEnd = 300;
};

/// A scene's own Environment, with the same fields. It becomes the run's when this component
/// enters the scene.
class SceneEnvironment final : public Component, public Environment {
    ENGINE_TYPE(SceneEnvironment, Component)

public:
    static void Describe(TypeBuilder<SceneEnvironment>& type);
    /// Refuses a fog that ends before it starts.
    void Validate() override;

private:
    void OnAttached() override;
};

} // namespace engine
