#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/roster.h"
#include "engine/reactive/subscription.h"
#include "engine/render/draw_list.h"
#include "engine/render/pass_values.h"
#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

namespace engine {

/// Turns the scene into passes for the RenderBackend, once a frame. For the renderer's own files;
/// everybody else uses engine/render/rendering.h.
class RenderService final : private FlatPainter {
public:
    RenderService();
    ~RenderService();

    static RenderService& Current();

    /// What drawing loads by name at its first frame, whatever the scenes hold: the materials that
    /// draw depth, copies and an interface without a material of its own, and the shader that
    /// draws normals.
    static constexpr std::string_view DepthMaterial = "Materials/Depth";
    static constexpr std::string_view CopyMaterial = "Materials/Copy";
    static constexpr std::string_view InterfaceMaterial = "Materials/Interface";
    static constexpr std::string_view NormalsShader = "Shaders/Normals";

    /// Throws std::logic_error unless a frame is being drawn.
    void CopyToScreen(const RenderTexture& source);

    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Renderer> renderers;
    SkyLight skyLight;
    ShaderGlobals globals;
    Event<FlatPainter&, const Camera&> worldOverlay;
    Event<FlatPainter&> screenOverlay;
    std::vector<std::function<void(const Picture&)>> captures;
    DrawStatistics statistics;
    bool enabled = true;

private:
    struct BuiltInAssets;
    class Pass;

    void OnDrawingStage();
    void DrawFrame();
    void DrawCamera(Camera& camera);
    void DrawShadowMap(PassValues& values, const Camera& camera, const Light& light);
    void DrawDepthTextures(Camera& camera, const PassValues& values);
    void DrawView(const Camera& camera, const RenderTexture* target, const PassValues& values);
    /// Draws what `filter` lets through, and `sky`, if any, before the transparent things.
    void DrawScene(const DrawFilter& filter, const Material* sky = nullptr);
    void DrawFullScreen(const Material& material, const Texture* texture);
    void Draw(std::span<const FlatVertex> triangles, const Texture& texture,
              const Material* material, const Mat4& transform) override;
    void Count(std::size_t triangles);

    RenderBackend* _backend = nullptr;
    std::unique_ptr<BuiltInAssets> _builtIn;
    DrawList _drawList;
    std::vector<Ref<Camera>> _cameraOrder;
    std::shared_ptr<RenderTexture> _shadowMap;
    std::shared_ptr<RenderTexture> _multisampledScreen;
    bool _screenIsCovered = false;
    SubscriptionGroup _frames;
};

} // namespace engine
