#pragma once

#include <memory>

#include "app/configs/color_scheme_config.h"
#include "app/configs/color_schemes_config.h"
#include "app/configs/levels_config.h"
#include "app/managers/app_manager.h"
#include "engine/reactive/property.h"

namespace Pennick::Brindle::AppManagers {

class MData;

/// Chooses a colour scheme whenever a level has been loaded, and keeps the scene's own lighting as
/// the defaults that a scheme may use. It applies nothing itself.
class MColorSchemes : public Manager<MColorSchemes> {
    ENGINE_TYPE(MColorSchemes, Manager<MColorSchemes>)

public:
    static void Describe(engine::TypeBuilder<MColorSchemes>& type);

    engine::Light& DirectionalLight() const { return *_directionalLight; }

    const Configs::LightSettings& DefaultLightSettings() const { return _defaultLightSettings; }
    const Configs::EnvironmentLightSettings& DefaultEnvironmentLightSettings() const {
        return _defaultEnvironmentLightSettings;
    }
    const Configs::ShadowsSettings& DefaultShadowsSettings() const {
        return _defaultShadowsSettings;
    }
    const Configs::FogSettings& DefaultFogSettings() const { return _defaultFogSettings; }

    /// Null until the first choice.
    engine::Property<std::shared_ptr<Configs::ColorSchemeConfig>> CurrentScheme;

private:
    engine::Task<> ManagerInitialization() override;
    /// Refuses schemes that change with the level progression more slowly than the levels go.
    void RefuseLongerThanTheLevels(const Configs::LevelsConfig& levels) const;
    void RecordDefaults();
    void ChooseScheme();

    std::shared_ptr<Configs::ColorSchemesConfig> _schemesConfig;
    engine::Ref<engine::Light> _directionalLight;
    int _currentSchemeIndex = 0;
    /// How many gameplays have ended since the last change.
    int _completedLevelInterval = 0;
    engine::Ref<MData> _data;

    Configs::LightSettings _defaultLightSettings;
    Configs::EnvironmentLightSettings _defaultEnvironmentLightSettings;
    Configs::ShadowsSettings _defaultShadowsSettings;
    Configs::FogSettings _defaultFogSettings;
};

} // namespace Pennick::Brindle::AppManagers
