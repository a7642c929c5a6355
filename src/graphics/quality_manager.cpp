/*
 * Settles the graphics tier and pushes it into the engine. InitManager is the entry, called by
 * QualityStarter: it takes the stored tier, or one derived from the device's rating, then applies
 * that tier's record and sets up the image effects. A tier acts through two channels: the engine
 * quality level of the same name, and a record in the configuration that holds the frame rate and
 * downsampling. Listeners are told only after the engine level has been selected, because some of
 * them read its index.
 */
#include "graphics/quality_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/render/camera.h"
#include "engine/render/quality_levels.h"
#include "engine/services/application.h"
#include "engine/services/device.h"
#include "engine/services/key_value_store.h"
#include "engine/services/screen.h"
#include "framework/container.h"
#include "graphics/image_effects.h"
#include "utilities/pennick_log.h"

namespace Pennick::GameGraphics {

using Utils::PennickLog;

namespace {

/// Above this many dots per inch nobody sees the difference that half the resolution makes.
constexpr float DenseScreen = 640;

} // namespace

void QualityManager::Describe(engine::TypeBuilder<QualityManager>& type) {
    type.Field("lowMaxScores", &QualityManager::_lowMaxScores)
        .Field("mediumMaxScores", &QualityManager::_mediumMaxScores)
        .Field("highMaxScores", &QualityManager::_highMaxScores)
        .RequiredField("qualityCamera", &QualityManager::_qualityCamera)
        .RequiredField("qualityConfig", &QualityManager::_qualityConfig);
}

void QualityManager::Validate() {
    if (_qualityCamera->GetComponent<engine::Camera>() == nullptr) {
        throw engine::FieldError("qualityCamera", "needs a Camera on its object");
    }
    // Each tier reaches from the one below it to its own most.
    engine::RequireInOrder("lowMaxScores", _lowMaxScores, "mediumMaxScores", _mediumMaxScores);
    engine::RequireInOrder("mediumMaxScores", _mediumMaxScores, "highMaxScores", _highMaxScores);
}

void QualityManager::OnEnabled() {
    const auto contract = CQM::Get(this, "");
    // Filled in before the contract is registered, so that whoever finds it there also finds the
    // manager.
    contract->QualityManager = this;
    Tarnwick::Common::Modules::All().Register(contract);
}

void QualityManager::InitManager() {
    // Has to come first: the next step looks up its record by the tier settled here.
    ReadQuality();
    ApplyGraphicSettings();
    PennickLog::Log("Quality level: " + engine::NameOf(_quality));
    auto* effects = _qualityCamera->GetComponent<ImageEffects>();
    if (effects == nullptr) {
        _qualityCamera->AddComponent<ImageEffects>();
    } else if (!effects->IsEnabled()) {
        // Enabling builds the set-up for the record just applied.
        effects->SetEnabled(true);
    } else {
        // Effects that are already on get no enabling to react to, so they are set up again by a
        // direct call.
        effects->Initialize();
    }
}

void QualityManager::SetQuality(Quality quality) {
    _quality = quality;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetInt(QualityFileName, static_cast<int>(quality));
    store.Save();
    // Comes before the event, since a listener such as QualityDependent compares the engine's
    // current level index when it is called.
    SetEngineConfigurationByName(engine::NameOf(quality));
    _onQualityChanged();
}

void QualityManager::ReadQuality() {
    const auto stored =
        static_cast<Quality>(engine::KeyValueStore::Current().GetInt(QualityFileName, -1));
    // A missing key reads as -1 and fails this test, as does a stored number outside 0 to 3.
    // SetQuality then stores the recommended tier, so the next start reads it back instead of
    // rating the device again.
    if (stored < Quality::Low || stored > Quality::Ultra) {
        SetQuality(GetAndroidRecommendedQuality());
        return;
    }
    _quality = stored;
    SetEngineConfigurationByName(engine::NameOf(_quality));
    _onQualityChanged();
}

void QualityManager::ApplyGraphicSettings() {
    // Throws if the tier has no entry, which the configuration's Validate rules out. The pointer
    // stays valid as long as that map entry does.
    _currentQualityData = &_qualityConfig->qualitySettingsDict.at(engine::NameOf(_quality));
    const TargetFps fps = _currentQualityData->GeneralTargetFps;
    PennickLog::Log(fmt::format("Target frame rate: {0}", engine::NameOf(fps)));
    engine::Application::SetTargetFrameRate(static_cast<int>(fps));
    engine::Application::SetVerticalSyncEnabled(false);
    if (engine::Application::GetPlatform() == engine::Platform::Android) {
        OverrideAndroidGraphicsSettings(*_currentQualityData);
    }
}

Quality QualityManager::GetAndroidRecommendedQuality() const {
    const float score = engine::Device::PerformanceRating();
    // A rating of 0 means that there is none, so it is caught before the limits are compared.
    if (score == 0) {
        PennickLog::Log("No device rating is available");
        return Quality::Low;
    }
    PennickLog::Log(fmt::format("Device Rating: {}", score));
    // The limits are inclusive and tested upwards. With limits of 10, 20 and 30, a rating of 10
    // gives Low, 20.5 gives High and 31 gives Ultra.
    if (score <= _lowMaxScores) {
        return Quality::Low;
    }
    if (score <= _mediumMaxScores) {
        return Quality::Medium;
    }
    return score <= _highMaxScores ? Quality::High : Quality::Ultra;
}

void QualityManager::SetEngineConfigurationByName(std::string_view name) {
    const auto levels = engine::QualityLevels::All();
    const auto level = std::ranges::find(levels, name, &engine::QualityLevel::name);
    // An unknown name is logged and leaves the engine at the level it had.
    if (level == levels.end()) {
        PennickLog::LogError(fmt::format("There is no engine quality configuration \"{}\"", name));
        return;
    }
    // The distance from the start is the level's index: a match in third place selects 2.
    engine::QualityLevels::Select(static_cast<int>(level - levels.begin()));
}

void QualityManager::OverrideAndroidGraphicsSettings(QualityData& data) {
    // A density of exactly 640 keeps full resolution. A tier that already downsamples is left
    // alone, so Downsample4x4 is never raised to Downsample2x2.
    if (engine::Screen::Density() > DenseScreen &&
        data.GeneralDownsample == GeneralDownsample::Native) {
        data.GeneralDownsample = GeneralDownsample::Downsample2x2;
    }
}

void QualityStarter::Validate() {
    if (GetComponent<QualityManager>() == nullptr) {
        throw std::invalid_argument("there is no QualityManager on this object");
    }
}

engine::Task<> QualityStarter::Start() {
    co_await engine::EndOfFrame();
    // Going through Ref makes a missing manager throw here instead of being called through a null
    // pointer.
    engine::Ref(GetComponent<QualityManager>())->InitManager();
}

} // namespace Pennick::GameGraphics
