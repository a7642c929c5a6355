/*
 * Binds a colour scheme's fields and checks that its flags and settings agree. Light, environment
 * light, shadows and fog each have a flag for using the scene's default and an optional settings
 * block, and Validate refuses a scheme that turns the default off without giving the block. The
 * three entry lists are bound but not checked here.
 */
#include "app/configs/color_scheme_config.h"

#include <string_view>

#include <fmt/core.h>

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

// Validate repeats the names of the flags and settings in its errors, so a rename here has to be
// made there too.
void ColorSchemeConfig::Describe(engine::TypeBuilder<ColorSchemeConfig>& type) {
    type.Field("useDefaultLight", &ColorSchemeConfig::_useDefaultLight)
        .Field("lightSettings", &ColorSchemeConfig::_lightSettings)
        .Field("useDefaultEnvironmentLight", &ColorSchemeConfig::_useDefaultEnvironmentLight)
        .Field("environmentLightSettings", &ColorSchemeConfig::_environmentLightSettings)
        .Field("useDefaultShadows", &ColorSchemeConfig::_useDefaultShadows)
        .Field("shadowsSettings", &ColorSchemeConfig::_shadowsSettings)
        .Field("useDefaultFog", &ColorSchemeConfig::_useDefaultFog)
        .Field("fogSettings", &ColorSchemeConfig::_fogSettings)
        .Field("imageColorSchemes", &ColorSchemeConfig::_imageColorSchemes)
        .Field("textColorSchemes", &ColorSchemeConfig::_textColorSchemes)
        .Field("rendererColorSchemes", &ColorSchemeConfig::_rendererColorSchemes);
}

void ColorSchemeConfig::Validate() {
    // Left out, they would be the record's defaults: a white light, no sky, grey fog.
    const struct {
        bool useDefault;
        bool given;
        std::string_view flag;
        std::string_view settings;
    } blocks[] = {
        {_useDefaultLight, _lightSettings.has_value(), "useDefaultLight", "lightSettings"},
        {_useDefaultEnvironmentLight, _environmentLightSettings.has_value(),
         "useDefaultEnvironmentLight", "environmentLightSettings"},
        {_useDefaultShadows, _shadowsSettings.has_value(), "useDefaultShadows", "shadowsSettings"},
        {_useDefaultFog, _fogSettings.has_value(), "useDefaultFog", "fogSettings"},
    };
    // Stops at the first block that fails. With useDefaultFog false and no fogSettings, the error
    // is raised on useDefaultFog and names fogSettings. Settings given beside a true flag pass.
    for (const auto& [useDefault, given, flag, settings] : blocks) {
        if (!useDefault && !given) {
            throw engine::FieldError(flag, fmt::format("is false, so the scheme sets its own, and "
                                                       "it gives no \"{}\"",
                                                       settings));
        }
    }
}

} // namespace Pennick::Brindle::Configs
