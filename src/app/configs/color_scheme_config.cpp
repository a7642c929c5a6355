#include "app/configs/color_scheme_config.h"

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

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

} // namespace Pennick::Brindle::Configs
