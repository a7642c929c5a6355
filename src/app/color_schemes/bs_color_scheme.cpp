/*
 * Turns the current colour scheme into scene state. OnSystemEnable waits for the manager and
 * subscribes Apply to its CurrentScheme; Apply writes the light, environment, shadows and fog,
 * then recolours the registered infos. An info that registers later goes through OnInfoRegistered,
 * and both paths meet in UpdateSchemeEntity, which picks the update by the info's class and finds
 * the scheme's entry by id. They share _colorSchemes, which is empty until the wait ends:
 * OnInfoRegistered checks it, while Apply relies on it being set.
 */
#include "app/color_schemes/bs_color_scheme.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pennick::Brindle::Systems {

using namespace Components;
using Configs::ColorSchemeConfig;

namespace {

/// The first entry with the info's id, or null.
template <class Entry>
const Entry* EntryFor(const CColorScheme& info, const std::vector<Entry>& entries) {
    const auto found = std::ranges::find(entries, info.ID(), &Entry::ID);
    // An info without an id stays unmatched even if an entry's id is empty too. The pointer leads
    // into the scheme's own vector, so it holds only as long as that vector is unchanged.
    return found != entries.end() && !info.ID().empty() ? &*found : nullptr;
}

void UpdateImage(const CImageColorScheme& info, const ColorSchemeConfig& scheme) {
    const auto* entry = EntryFor(info, scheme.ImageColorSchemes());
    if (entry != nullptr && info.TargetImage()) {
        info.TargetImage()->SetColor(entry->Color());
    }
}

void UpdateText(const CTextColorScheme& info, const ColorSchemeConfig& scheme) {
    const auto* entry = EntryFor(info, scheme.TextColorSchemes());
    if (entry != nullptr && info.TargetText()) {
        info.TargetText()->SetColor(entry->Color());
    }
}

void UpdateRenderer(const CRendererColorScheme& info, const ColorSchemeConfig& scheme) {
    const auto* entry = EntryFor(info, scheme.RendererColorSchemes());
    if (entry != nullptr && info.TargetRenderer()) {
        info.TargetRenderer()->SetSharedMaterials(entry->Materials());
    }
}

} // namespace

/// Goes by the exact class, so a subclass of one of the three is left alone.
void BSColorScheme::UpdateSchemeEntity(const CColorScheme& info, const ColorSchemeConfig& scheme) {
    // Compares type records by address; an exact match is what makes the static_cast in the chosen
    // branch valid.
    const engine::TypeInfo* const type = &info.GetType();
    if (type == &engine::TypeOf<CImageColorScheme>()) {
        UpdateImage(static_cast<const CImageColorScheme&>(info), scheme);
    } else if (type == &engine::TypeOf<CTextColorScheme>()) {
        UpdateText(static_cast<const CTextColorScheme&>(info), scheme);
    } else if (type == &engine::TypeOf<CRendererColorScheme>()) {
        UpdateRenderer(static_cast<const CRendererColorScheme&>(info), scheme);
    }
}

engine::Task<> BSColorScheme::OnSystemEnable() {
    _colorSchemes = co_await Managers::ResolveAsync<AppManagers::MColorSchemes>();
    if (!_colorSchemes) {
        // The manager that did not register has said why.
        co_return;
    }
    auto& current = _colorSchemes->CurrentScheme;
    // The system may have been disabled or deactivated while it waited, and then it must not
    // subscribe.
    if (IsActiveAndEnabled()) {
        // Apply dereferences the scheme, so null values are filtered out first. The callback
        // captures this, so the subscription is tied to LifetimeDisposables.
        current.Where([](const auto& scheme) { return scheme != nullptr; })
            .Subscribe([this](const auto& scheme) { Apply(*scheme); })
            .AddTo(LifetimeDisposables);
    }
}

void BSColorScheme::OnInfoRegistered(CColorScheme& info) {
    if (!_colorSchemes) {
        return;
    }
    // With no scheme chosen yet the info keeps its look; Apply reaches it through the list once a
    // scheme arrives.
    if (const auto& scheme = _colorSchemes->CurrentScheme.Value()) {
        UpdateSchemeEntity(info, *scheme);
    }
}

void BSColorScheme::Apply(const ColorSchemeConfig& scheme) {
    engine::Log::Info(fmt::format("Scheme changed: {0}", scheme.Name()));
    const AppManagers::MColorSchemes& scene = *_colorSchemes;
    engine::Light& light = _colorSchemes->DirectionalLight();
    ApplySchemeLight(
        scheme.UseDefaultLight() ? scene.DefaultLightSettings() : scheme.LightSettings(), light);
    ApplySchemeEnvironmentLight(scheme.UseDefaultEnvironmentLight()
                                    ? scene.DefaultEnvironmentLightSettings()
                                    : scheme.EnvironmentLightSettings());
    ApplySchemeShadows(
        scheme.UseDefaultShadows() ? scene.DefaultShadowsSettings() : scheme.ShadowsSettings(),
        light);
    ApplySchemeFog(scheme.UseDefaultFog() ? scene.DefaultFogSettings() : scheme.FogSettings());
    // Comes after the sky and the ambient intensity are written, so that the refresh works from
    // the new scheme's values and not the previous ones.
    engine::Environment::RefreshLighting();
    ListOf<CColorScheme>().ForEach([&](CColorScheme& info) { UpdateSchemeEntity(info, scheme); });
}

void BSColorScheme::ApplySchemeLight(const Configs::LightSettings& settings, engine::Light& light) {
    light.GetTransform().SetEulerAngles(settings.LightAngle);
    light.color = settings.LightColor;
    light.intensity = settings.LightIntensity;
    light.bounceIntensity = settings.LightIndirectMultiplier;
}

void BSColorScheme::ApplySchemeEnvironmentLight(const Configs::EnvironmentLightSettings& settings) {
    engine::Environment& environment = engine::Environment::Current();
    environment.skybox = settings.SkyBoxMaterial;
    environment.ambientIntensity = settings.AmbientIntensity;
}

// Shadow settings live in two places: the colour belongs to the shared environment, the strength
// and mode to the light, which is why this needs both.
void BSColorScheme::ApplySchemeShadows(const Configs::ShadowsSettings& settings,
                                       engine::Light& light) {
    engine::Environment::Current().shadowColor = settings.ShadowsColor;
    light.shadowStrength = settings.ShadowsStrength;
    light.shadowMode = settings.ShadowsType;
}

// Writes all the fog fields even when the fog is off, so no value of the previous scheme is left
// behind.
void BSColorScheme::ApplySchemeFog(const Configs::FogSettings& settings) {
    engine::Environment& environment = engine::Environment::Current();
    environment.fog = settings.Fog;
    environment.fogColor = settings.FogColor;
    environment.fogDensity = settings.FogDensity;
    environment.fogMode = settings.FogMode;
    environment.fogStart = settings.FogStart;
    environment.fogEnd = settings.FogEnd;
}

} // namespace Pennick::Brindle::Systems
