#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

// The records that a colour scheme is made of.
namespace Pennick::Brindle::Configs {

/// Of the directional light.
struct LightSettings {
    static void Describe(engine::TypeBuilder<LightSettings>& type);

    engine::Color LightColor = engine::Color::White();
    /// The world rotation, in Euler degrees.
    engine::Vec3 LightAngle;
    float LightIntensity = 1;
    float LightIndirectMultiplier = 1;
};

struct EnvironmentLightSettings {
    static void Describe(engine::TypeBuilder<EnvironmentLightSettings>& type);

    std::shared_ptr<engine::Material> SkyBoxMaterial;
    float AmbientIntensity = 1;
};

struct ShadowsSettings {
    static void Describe(engine::TypeBuilder<ShadowsSettings>& type);

    engine::ShadowMode ShadowsType = engine::ShadowMode::Soft;
    engine::Color ShadowsColor{0.42f, 0.478f, 0.627f, 1};
    float ShadowsStrength = 1;
};

struct FogSettings {
    static void Describe(engine::TypeBuilder<FogSettings>& type);
    /// Refuses a fog that ends before it starts.
    void Validate() const;

    bool Fog = false;
    engine::Color FogColor{0.5f, 0.5f, 0.5f, 1};
    engine::FogMode FogMode = engine::FogMode::ExponentialSquared;
    float FogDensity = 0.01f;
    float FogStart = 0;
    float FogEnd = 300;
};

/// The colour of the images that name this id.
class ImageColorScheme {
public:
    static void Describe(engine::TypeBuilder<ImageColorScheme>& type);

    const std::string& ID() const { return _id; }
    const engine::Color& Color() const { return _color; }

private:
    std::string _id = "New image id";
    engine::Color _color = engine::Color::White();
};

/// The colour of the texts that name this id.
class TextColorScheme {
public:
    static void Describe(engine::TypeBuilder<TextColorScheme>& type);

    const std::string& ID() const { return _id; }
    const engine::Color& Color() const { return _color; }

private:
    std::string _id = "New text id";
    engine::Color _color = engine::Color::White();
};

/// The materials of the renderers that name this id.
class RendererColorScheme {
public:
    static void Describe(engine::TypeBuilder<RendererColorScheme>& type);

    const std::string& ID() const { return _id; }
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return _materials; }

private:
    std::string _id = "New renderer id";
    std::vector<std::shared_ptr<engine::Material>> _materials;
};

} // namespace Pennick::Brindle::Configs
