#pragma once

#include "app/color_schemes/color_scheme_infos.h"
#include "app/managers/m_color_schemes.h"
#include "infosystems/base_system.h"

namespace Pennick::Brindle::Systems {

/// Applies the current colour scheme to the light, the sky, the shadows, the fog and every
/// colour-scheme info. An info whose id the scheme lacks stays as it is.
class BSColorScheme : public Tarnwick::Common::InfoSystems::BaseSystem<Components::CColorScheme> {
    ENGINE_TYPE(BSColorScheme, BaseSystem)

public:
    /// The parts of a scheme, each given to the scene as the system gives them; also for a tool
    /// that shows a scheme without the game around it.
    static void ApplySchemeLight(const Configs::LightSettings& settings, engine::Light& light);
    static void ApplySchemeShadows(const Configs::ShadowsSettings& settings, engine::Light& light);
    static void ApplySchemeEnvironmentLight(const Configs::EnvironmentLightSettings& settings);
    static void ApplySchemeFog(const Configs::FogSettings& settings);
    /// Gives the info the scheme's entry with its id, if there is one.
    static void UpdateSchemeEntity(const Components::CColorScheme& info,
                                   const Configs::ColorSchemeConfig& scheme);

private:
    engine::Task<> OnSystemEnable() override;
    void OnInfoRegistered(Components::CColorScheme& info) override;

    void Apply(const Configs::ColorSchemeConfig& scheme);

    engine::Ref<AppManagers::MColorSchemes> _colorSchemes;
};

} // namespace Pennick::Brindle::Systems
