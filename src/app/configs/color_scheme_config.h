#pragma once

#include <optional>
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

    /// A scheme that sets its own light, environment, shadows or fog gives their settings.
    void Validate() override;

    bool UseDefaultLight() const { return _useDefaultLight; }
    const Configs::LightSettings& LightSettings() const { return Given(_lightSettings); }
    bool UseDefaultEnvironmentLight() const { return _useDefaultEnvironmentLight; }
    const Configs::EnvironmentLightSettings& EnvironmentLightSettings() const {
        return Given(_environmentLightSettings);
    }
    bool UseDefaultShadows() const { return _useDefaultShadows; }
    const Configs::ShadowsSettings& ShadowsSettings() const { return Given(_shadowsSettings); }
    bool UseDefaultFog() const { return _useDefaultFog; }
    const Configs::FogSettings& FogSettings() const { return Given(_fogSettings); }

    const std::vector<ImageColorScheme>& ImageColorSchemes() const { return _imageColorSchemes; }
    const std::vector<TextColorScheme>& TextColorSchemes() const { return _textColorSchemes; }
    const std::vector<RendererColorScheme>& RendererColorSchemes() const {
        return _rendererColorSchemes;
    }

private:
    /// The settings that the file gives, or else the record's defaults.
    template <class Settings>
    static const Settings& Given(const std::optional<Settings>& settings) {
        static const Settings defaults;
        return settings ? *settings : defaults;
    }

    bool _useDefaultLight = true;
    std::optional<Configs::LightSettings> _lightSettings;
    bool _useDefaultEnvironmentLight = true;
    std::optional<Configs::EnvironmentLightSettings> _environmentLightSettings;
    bool _useDefaultShadows = true;
    std::optional<Configs::ShadowsSettings> _shadowsSettings;
    bool _useDefaultFog = true;
    std::optional<Configs::FogSettings> _fogSettings;
    std::vector<ImageColorScheme> _imageColorSchemes{ImageColorScheme()};
    std::vector<TextColorScheme> _textColorSchemes{TextColorScheme()};
    std::vector<RendererColorScheme> _rendererColorSchemes{RendererColorScheme()};
};

} // namespace Pennick::Brindle::Configs
