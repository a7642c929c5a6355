#pragma once

#include <vector>

#include "app/configs/color_scheme_settings.h"
#include "engine/assets/asset.h"

namespace Pennick::Brindle::Configs {

/// One colour scheme. Where it uses a default, that is what the scene had at the start; of entries
/// with the same id, the first counts.
class ColorSchemeConfig : public engine::Asset {
    ENGINE_TYPE(ColorSchemeConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<ColorSchemeConfig>& type);

    bool UseDefaultLight() const { return _useDefaultLight; }
    const Configs::LightSettings& LightSettings() const { return _lightSettings; }
    bool UseDefaultEnvironmentLight() const { return _useDefaultEnvironmentLight; }
    const Configs::EnvironmentLightSettings& EnvironmentLightSettings() const {
        return _environmentLightSettings;
    }
    bool UseDefaultShadows() const { return _useDefaultShadows; }
    const Configs::ShadowsSettings& ShadowsSettings() const { return _shadowsSettings; }
    bool UseDefaultFog() const { return _useDefaultFog; }
    const Configs::FogSettings& FogSettings() const { return _fogSettings; }

    const std::vector<ImageColorScheme>& ImageColorSchemes() const { return _imageColorSchemes; }
    const std::vector<TextColorScheme>& TextColorSchemes() const { return _textColorSchemes; }
    const std::vector<RendererColorScheme>& RendererColorSchemes() const {
        return _rendererColorSchemes;
    }

private:
    bool _useDefaultLight = true;
    Configs::LightSettings _lightSettings;
    bool _useDefaultEnvironmentLight = true;
    Configs::EnvironmentLightSettings _environmentLightSettings;
    bool _useDefaultShadows = true;
    Configs::ShadowsSettings _shadowsSettings;
    bool _useDefaultFog = true;
    Configs::FogSettings _fogSettings;
    std::vector<ImageColorScheme> _imageColorSchemes{ImageColorScheme()};
    std::vector<TextColorScheme> _textColorSchemes{TextColorScheme()};
    std::vector<RendererColorScheme> _rendererColorSchemes{RendererColorScheme()};
};

} // namespace Pennick::Brindle::Configs
