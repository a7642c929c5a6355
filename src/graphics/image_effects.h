#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "graphics/cqm.h"

/// Has the main camera draw into a texture of the tier's resolution, which the camera on this
/// object then stretches over the screen. Shaders can read it as "_InputSampler0". A copy of its
/// object makes a texture of its own when it starts; a main camera copied along with it draws
/// into none of the original's meanwhile.
class ImageEffects : public engine::Behaviour {
    ENGINE_TYPE(ImageEffects, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<ImageEffects>& type);
    /// Refuses an object without a camera.
    void Validate() override;

    /// The colour scaled so that its channels average 1; white for black.
    static engine::Color NormalizeColor(const engine::Color& color);

    /// Builds the set-up anew for the current tier, as every change of the screen's size does too.
    /// A tier without post-processing switches this behaviour and its camera off; any other
    /// switches the camera on.
    void Initialize();
    void Initialize(const auto& /*ignored*/) { Initialize(); }
    /// Detaches and destroys the texture.
    void Clear();
    /// Detaches the texture from the main camera.
    void ReleaseTargetTexture();
    void ReleaseTargetTexture(const auto& /*ignored*/) { ReleaseTargetTexture(); }
    /// Moves the texture from the previous main camera to the present one.
    void RefreshCamera();
    /// Publishes a texture, which may be null, as the global "_InputSampler<index>" with its size.
    void SetInputSampler(const std::shared_ptr<engine::Texture>& texture, int index);
    void ClearTempRT() { _tempRT.clear(); }
    /// Whether Initialize runs at every change of tier.
    void setSubscriptions(bool to);

    /// The engine's main camera unless it is set.
    engine::Ref<engine::Camera> MainCamera;
    /// What the main camera's switch is set to in every frame.
    bool mainCameraEnabled = true;

private:
    struct SamplerNames {
        std::string texture;
        std::string size;
    };

    void OnAttached() override;
    void OnEnabled() override { Start(); }
    void OnDisabled() override;
    void OnFrame() override;
    void OnBeforeRender() override;
    void CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) override;
    engine::Task<> Start();

    std::shared_ptr<engine::RenderTexture> _mainCameraRT;
    /// On a copy, until it joins the scene: the original's texture, which a main camera copied
    /// along must not keep.
    std::weak_ptr<engine::RenderTexture> _originalsTexture;
    engine::Ref<engine::Camera> _imageEffectsCamera;
    engine::Ref<engine::Camera> _prevMainCamera;
    /// Textures that an effect needs for one frame only.
    std::vector<std::shared_ptr<engine::RenderTexture>> _tempRT;
    std::vector<SamplerNames> _inputSamplerCache;
    engine::Ref<Pennick::GameGraphics::IQualityManager> _qualityManager;
    /// The size of the screen that the texture was made for.
    engine::Vec2 _screenSizeOrigin;
    bool _subscribed = false;
};
