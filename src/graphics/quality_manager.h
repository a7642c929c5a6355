#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "graphics/cqm.h"

namespace Pennick::GameGraphics {

/// Decides the device's graphics tier, remembers it and applies it. It publishes itself through
/// CQM when it is enabled, and applies nothing until somebody calls InitManager.
class QualityManager : public engine::Behaviour, public IQualityManager {
    ENGINE_TYPE(QualityManager, engine::Behaviour)

public:
    static constexpr std::string_view SettingsFileName = "graphicsSettings";
    /// The tier's key in the key-value store.
    static constexpr std::string_view QualityFileName = "qualitySettings";

    static void Describe(engine::TypeBuilder<QualityManager>& type);
    /// Refuses a quality camera object without a camera, since the image effects need one.
    void Validate() override;

    Quality GetQuality() const override { return _quality; }
    const QualityData* CurrentQualityData() const override { return _currentQualityData; }
    /// Reads and applies the tier, and has the image effects follow it: they are added to the
    /// quality camera object the first time, and switched back on if a tier turned them off.
    void InitManager() override;
    void SetQuality(Quality quality) override;
    engine::Event<>& OnQualityChanged() override { return _onQualityChanged; }
    void Dispose() { _lifetimeDisposables.Clear(); }

private:
    void OnEnabled() override;
    void ReadQuality();
    void ApplyGraphicSettings();
    Quality GetRecommendedQuality() const { return GetAndroidRecommendedQuality(); }
    Quality GetAndroidRecommendedQuality() const;
    static void SetEngineConfigurationByName(std::string_view name);
    static void OverrideAndroidGraphicsSettings(QualityData& data);
    static void OverrideIOSGraphicsSettings(QualityData& /*data*/) {}

    /// The highest device ratings that still count as each tier.
    float _lowMaxScores = 0;
    float _mediumMaxScores = 0;
    float _highMaxScores = 0;
    /// Gets the image effects; it has a camera.
    engine::Ref<engine::SceneObject> _qualityCamera;
    std::shared_ptr<QualityConfig> _qualityConfig;

    Quality _quality = Quality::Low;
    /// Points into the configuration.
    QualityData* _currentQualityData = nullptr;
    engine::Event<> _onQualityChanged;
    engine::SubscriptionGroup _lifetimeDisposables;
};

/// Initialises the QualityManager on its object once, at the end of its first frame: by then the
/// application has set its own frame rate, which the tier's then replaces.
class QualityStarter : public engine::Behaviour {
    ENGINE_TYPE(QualityStarter, engine::Behaviour)

    void Validate() override;
    void OnFirstFrame() override { Start(); }
    engine::Task<> Start();
};

} // namespace Pennick::GameGraphics
