/*
 * Redirects the main camera into a scaled texture and copies that to the screen from a second,
 * otherwise empty camera. Enabling waits for the quality manager, then subscribes to tier changes
 * and runs Initialize, which rebuilds the texture; OnFrame repeats this when the screen's size
 * changes. Before rendering, the cameras are matched and the texture is published and copied out.
 * Disabling detaches the texture from the main camera again.
 */
#include "graphics/image_effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/render/quality_levels.h"
#include "engine/render/rendering.h"
#include "engine/services/screen.h"
#include "utilities/pennick_log.h"

using Pennick::GameGraphics::GeneralDownsample;
using Pennick::GameGraphics::QualityData;

namespace {

// Without a record, as before the manager's first InitManager, the full resolution is used.
float ScaleOf(const QualityData* data) {
    switch (data != nullptr ? data->GeneralDownsample : GeneralDownsample::Native) {
        case GeneralDownsample::Downsample4x4:
            return 0.25f;
        case GeneralDownsample::Downsample2x2:
            return 0.5f;
        case GeneralDownsample::Native:
            break;
    }
    return 1;
}

} // namespace

void ImageEffects::Describe(engine::TypeBuilder<ImageEffects>& type) {
    type.Field("MainCamera", &ImageEffects::MainCamera)
        .Field("mainCameraEnabled", &ImageEffects::mainCameraEnabled);
}

void ImageEffects::Validate() {
    if (GetComponent<engine::Camera>() == nullptr) {
        throw std::invalid_argument("there is no Camera on this object");
    }
}

engine::Color ImageEffects::NormalizeColor(const engine::Color& color) {
    constexpr float AlmostBlack = 1e-6f;
    const float average = (color.r + color.g + color.b) / 3;
    if (std::abs(average) < AlmostBlack) {
        return engine::Color::White();
    }
    // For example, (0.2, 0.4, 0.6) averages 0.4 and gives (0.5, 1, 1.5); alpha becomes 1 whatever
    // it was.
    return {color.r / average, color.g / average, color.b / average, 1};
}

engine::Task<> ImageEffects::Start() {
    _qualityManager = co_await Pennick::GameGraphics::ResolveQualityManager();
    // The object may have been disabled during the wait, and OnDisabled has then already run.
    if (IsActiveAndEnabled()) {
        setSubscriptions(true);
        Initialize();
    }
}

void ImageEffects::OnDisabled() {
    Clear();
    setSubscriptions(false);
}

void ImageEffects::setSubscriptions(bool to) {
    // A repeated call with the same value stops here, so the listener is not added twice.
    if (std::exchange(_subscribed, to) == to || !_qualityManager) {
        return;
    }
    const engine::Delegate<> listener(
        this, static_cast<void (ImageEffects::*)()>(&ImageEffects::Initialize));
    engine::Event<>& changed = _qualityManager->OnQualityChanged();
    to ? changed.Add(listener) : changed.Remove(listener);
}

void ImageEffects::Initialize() {
    // Detaching comes first, so that the early returns below do not leave the main camera drawing
    // into an old texture.
    Clear();
    _imageEffectsCamera = GetComponent<engine::Camera>();
    const QualityData* data = _qualityManager ? _qualityManager->CurrentQualityData() : nullptr;
    if (data != nullptr && !data->PostProcessEnabled) {
        SetEnabled(false);
        _imageEffectsCamera->SetEnabled(false);
        return;
    }
    if (!MainCamera) {
        MainCamera = engine::Camera::Main();
    }
    if (!MainCamera) {
        return;
    }
    // This camera draws no objects and clears nothing; it serves to run the copy in
    // OnBeforeRender.
    _imageEffectsCamera->cullingMask = 0;
    _imageEffectsCamera->clearMode = engine::ClearMode::Nothing;
    // A tier without post-processing may have switched it off.
    _imageEffectsCamera->SetEnabled(true);

    _screenSizeOrigin = engine::Screen::Size();
    // A 1920x1080 screen at 0.5 gives 960x540; the floor of 1 keeps a tiny window from asking for
    // an empty texture.
    const engine::Vec2 size = glm::max(_screenSizeOrigin * ScaleOf(data), 1.0f);
    _mainCameraRT = std::make_shared<engine::RenderTexture>(engine::RenderTextureSettings{
        .width = static_cast<int>(size.x),
        .height = static_cast<int>(size.y),
        .samples = std::max(engine::QualityLevels::Current().antiAliasing, 1),
        .name = "Main Camera RT"});
    MainCamera->targetTexture = _mainCameraRT;
    GetSceneObject().SetActive(true);
    Pennick::Utils::PennickLog::Log("ImageEffects initialized.");
}

void ImageEffects::Clear() {
    ReleaseTargetTexture();
    _mainCameraRT.reset();
}

void ImageEffects::ReleaseTargetTexture() {
    if (MainCamera) {
        MainCamera->targetTexture.reset();
    }
}

void ImageEffects::RefreshCamera() {
    // A different texture that the old camera has been given since is left in place.
    if (_prevMainCamera && _prevMainCamera->targetTexture == _mainCameraRT) {
        _prevMainCamera->targetTexture.reset();
    }
    if (MainCamera) {
        MainCamera->targetTexture = _mainCameraRT;
    }
    _prevMainCamera = MainCamera;
}

void ImageEffects::CopyStateFrom(const engine::Component& original,
                                 const engine::CopyMap& /*copies*/) {
    const auto& from = static_cast<const ImageEffects&>(original);
    // A main camera above or before this object gets its own state after this.
    if (MainCamera && MainCamera != from.MainCamera) {
        // A main camera shared with the original must keep drawing into this texture, so only a
        // different one is noted.
        _originalsTexture = from._mainCameraRT;
    }
}

void ImageEffects::OnAttached() {
    const auto texture = std::exchange(_originalsTexture, {}).lock();
    if (texture && MainCamera && MainCamera->targetTexture == texture) {
        MainCamera->targetTexture.reset();
    }
}

void ImageEffects::SetInputSampler(const std::shared_ptr<engine::Texture>& texture, int index) {
    // Index 2 on an empty cache adds the names for 0, 1 and 2, so later frames need no formatting.
    for (auto i = std::ssize(_inputSamplerCache); i <= index; ++i) {
        _inputSamplerCache.push_back(
            {fmt::format("_InputSampler{0}", i), fmt::format("_InputSampler{0}Size", i)});
    }
    // A negative index adds no names above, and at() throws for it.
    const SamplerNames& names = _inputSamplerCache.at(index);
    engine::Rendering::SetGlobalTexture(names.texture, texture);
    if (texture) {
        const engine::Vec2 size(texture->Width(), texture->Height());
        // For 960x540 this is (960, 540, 1/960, 1/540); a null texture leaves the previous size in
        // place.
        engine::Rendering::SetGlobalVector(names.size, engine::Vec4(size, 1.0f / size));
    }
}

void ImageEffects::OnFrame() {
    if (_mainCameraRT && _screenSizeOrigin != engine::Screen::Size()) {
        Initialize();
    }
    if (MainCamera) {
        GetTransform().SetPosition(MainCamera->GetTransform().Position());
        GetTransform().SetRotation(MainCamera->GetTransform().Rotation());
    }
}

void ImageEffects::OnBeforeRender() {
    if (_prevMainCamera != MainCamera) {
        RefreshCamera();
    }
    if (!MainCamera || !_imageEffectsCamera) {
        return;
    }
    // One above the main camera's depth, so this camera renders after the texture has been filled.
    _imageEffectsCamera->depth = MainCamera->depth + 1;
    _imageEffectsCamera->fieldOfView = MainCamera->fieldOfView;
    SetInputSampler(_mainCameraRT, 0);
    if (_mainCameraRT) {
        engine::Rendering::CopyToScreen(*_mainCameraRT);
    }
    ClearTempRT();
    MainCamera->SetEnabled(mainCameraEnabled);
}
