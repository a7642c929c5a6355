/*
 * Picks the current colour scheme when a level loads and takes a snapshot of the scene's light,
 * shadow, fog and environment settings. Initialization waits for the managers it needs, checks the
 * change interval against the number of levels, records the defaults and only then subscribes.
 * From there a loaded level leads to ChooseScheme, which publishes its result through
 * CurrentScheme, while ended gameplays advance a counter that one of the three rules reads.
 */
#include "app/managers/m_color_schemes.h"

#include <fmt/core.h>

#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "app/managers/m_world.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"

namespace Pennick::Brindle::AppManagers {

void MColorSchemes::Describe(engine::TypeBuilder<MColorSchemes>& type) {
    type.RequiredField("schemesConfig", &MColorSchemes::_schemesConfig)
        .RequiredField("directionalLight", &MColorSchemes::_directionalLight);
}

engine::Task<> MColorSchemes::ManagerInitialization() {
    const auto config = co_await Managers::ResolveAsync<MConfig>();
    RefuseLongerThanTheLevels(*config->Levels());
    _data = co_await Managers::ResolveAsync<MData>();
    const auto game = co_await Managers::ResolveAsync<MGame>();
    const auto world = co_await Managers::ResolveAsync<MWorld>();
    // Recorded before the subscriptions, so the snapshot is taken before this class publishes its
    // first scheme.
    RecordDefaults();

    world->LevelLoaded.Where([](bool loaded) { return loaded; })
        .Subscribe([this] { ChooseScheme(); })
        .AddTo(LifetimeDisposables);
    game->OnGameplayEnded.Subscribe([this] { ++_completedLevelInterval; })
        .AddTo(LifetimeDisposables);
}

// The other two rules pass unchecked, as only this one divides the level by the interval. An
// interval equal to the number of levels is accepted.
void MColorSchemes::RefuseLongerThanTheLevels(const Configs::LevelsConfig& levels) const {
    // One scheme would last longer than all the levels together.
    if (_schemesConfig->changeLogic ==
            Configs::ColorSchemeChangeLogic::ChangeWithLevelProgression &&
        _schemesConfig->interval > levels.levels) {
        engine::AssetLibrary::Current().Refuse(
            *_schemesConfig,
            engine::FieldError("interval", fmt::format("must be at most {}, the number of levels "
                                                       "that {} counts",
                                                       levels.levels, levels.Path())));
    }
}

// Draws on two sources: the shadow mode and strength belong to the light, the shadow colour to the
// environment.
void MColorSchemes::RecordDefaults() {
    const engine::Light& light = *_directionalLight;
    const engine::Environment& environment = engine::Environment::Current();
    _defaultLightSettings = {
        .LightColor = light.color,
        .LightAngle = light.GetTransform().EulerAngles(),
        .LightIntensity = light.intensity,
        .LightIndirectMultiplier = light.bounceIntensity,
    };
    _defaultShadowsSettings = {
        .ShadowsType = light.shadowMode,
        .ShadowsColor = environment.shadowColor,
        .ShadowsStrength = light.shadowStrength,
    };
    _defaultEnvironmentLightSettings = {
        .SkyBoxMaterial = environment.skybox,
        .AmbientIntensity = environment.ambientIntensity,
    };
    _defaultFogSettings = {
        .Fog = environment.fog,
        .FogColor = environment.fogColor,
        .FogMode = environment.fogMode,
        .FogDensity = environment.fogDensity,
        .FogStart = environment.fogStart,
        .FogEnd = environment.fogEnd,
    };
}

void MColorSchemes::ChooseScheme() {
    const auto& schemes = _schemesConfig->ColorSchemes();
    const int count = static_cast<int>(schemes.size());
    switch (_schemesConfig->changeLogic) {
        using enum Configs::ColorSchemeChangeLogic;
        case RandomEveryLevel:
            _currentSchemeIndex = engine::Random().Range(0, count);
            break;
        case RandomEveryXCompletedLevels:
            // With an interval of 3, the first level loaded after three ended gameplays draws a
            // new scheme. Until then the return skips the assignment at the end, so CurrentScheme
            // keeps its value.
            if (_completedLevelInterval < _schemesConfig->interval) {
                return;
            }
            _completedLevelInterval = 0;
            _currentSchemeIndex = engine::Random().Range(0, count);
            break;
        case ChangeWithLevelProgression:
            // A scheme lasts for as many levels as the interval says, and then the list repeats:
            // with an interval of 5 and 3 schemes, levels 0 to 4 give index 0, level 7 gives 1 and
            // level 15 gives 15 / 5 % 3 = 0.
            _currentSchemeIndex = _data->Level.Value() / _schemesConfig->interval % count;
            break;
    }
    CurrentScheme = schemes.at(_currentSchemeIndex);
}

} // namespace Pennick::Brindle::AppManagers
