#include "app/configs/color_scheme_settings.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"

namespace Pennick::Brindle::Configs {

void LightSettings::Describe(engine::TypeBuilder<LightSettings>& type) {
    type.Field("LightColor", &LightSettings::LightColor)
        .Field("LightAngle", &LightSettings::LightAngle)
        // Intensities: 0 is dark, and one below it means nothing.
        .Field("LightIntensity", &LightSettings::LightIntensity, engine::AtLeast(0))
        .Field("LightIndirectMultiplier", &LightSettings::LightIndirectMultiplier,
               engine::AtLeast(0));
}

void EnvironmentLightSettings::Describe(engine::TypeBuilder<EnvironmentLightSettings>& type) {
    type.Field("SkyBoxMaterial", &EnvironmentLightSettings::SkyBoxMaterial)
        // Intensities: 0 is dark, and one below it means nothing.
        .Field("AmbientIntensity", &EnvironmentLightSettings::AmbientIntensity, engine::AtLeast(0));
}

void ShadowsSettings::Describe(engine::TypeBuilder<ShadowsSettings>& type) {
    type.Field("ShadowsType", &ShadowsSettings::ShadowsType)
        .Field("ShadowsColor", &ShadowsSettings::ShadowsColor)
        // A share: 0 shows no shadows, 1 full ones.
        .Field("ShadowsStrength", &ShadowsSettings::ShadowsStrength, engine::Between(0, 1));
}

void FogSettings::Describe(engine::TypeBuilder<FogSettings>& type) {
    type.Field("Fog", &FogSettings::Fog)
        .Field("FogColor", &FogSettings::FogColor)
        .Field("FogMode", &FogSettings::FogMode)
        // Below 0 the fog would thin out with distance. Linear fog may start behind the camera,
        // below 0, and ends no sooner than it starts.
        .Field("FogDensity", &FogSettings::FogDensity, engine::AtLeast(0))
        .Field("FogStart", &FogSettings::FogStart)
        .Field("FogEnd", &FogSettings::FogEnd);
}

void FogSettings::Validate() const {
    engine::RequireInOrder("FogStart", FogStart, "FogEnd", FogEnd);
}

void ImageColorScheme::Describe(engine::TypeBuilder<ImageColorScheme>& type) {
    type.Field("id", &ImageColorScheme::_id).Field("color", &ImageColorScheme::_color);
}

void TextColorScheme::Describe(engine::TypeBuilder<TextColorScheme>& type) {
    type.Field("id", &TextColorScheme::_id).Field("color", &TextColorScheme::_color);
}

void RendererColorScheme::Describe(engine::TypeBuilder<RendererColorScheme>& type) {
    type.Field("id", &RendererColorScheme::_id)
        .Field("materials", &RendererColorScheme::_materials);
}

} // namespace Pennick::Brindle::Configs
