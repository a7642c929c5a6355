/*
 * Turns the registered cameras, lights and renderers into passes of draw calls, once for each
 * drawing stage. A camera gets its depth textures first, then the shadow map, then its view,
 * because the view's shaders may read the others; the screen overlay comes after the last camera.
 * Each step holds a Pass, which begins and ends the backend's pass, and DrawScene fills it with
 * batches from the one shared draw list. The backend pointer is set only while a frame is drawn,
 * and all drawing relies on it.
 */
#include "engine/render/render_service.h"

#include <algorithm>
#include <utility>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/asset_library.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/quality_levels.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/services/screen.h"

namespace engine {
namespace {

/// Makes the texture anew when it is missing or was made otherwise.
const RenderTexture& Ensure(std::shared_ptr<RenderTexture>& texture,
                            const RenderTextureSettings& settings) {
    // A texture is kept from frame to frame until a setting differs, such as the size after the
    // window is resized. The new one takes the old one's place in the caller's pointer.
    if (!texture || texture->Settings() != settings) {
        texture = std::make_shared<RenderTexture>(settings);
    }
    return *texture;
}

bool Includes(DepthTextureMode mode, DepthTextureMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

} // namespace

struct RenderService::BuiltInAssets {
    std::shared_ptr<Material> depth = LoadAsset<Material>(DepthMaterial);
    std::shared_ptr<Material> copy = LoadAsset<Material>(CopyMaterial);
    std::shared_ptr<Material> interface = LoadAsset<Material>(InterfaceMaterial);
    std::shared_ptr<Shader> normals = LoadAsset<Shader>(NormalsShader);
};

/// Keeps a pass open for as long as it lives.
class RenderService::Pass {
public:
    // The first pass to the screen in a frame always clears it, to black if it names no colour. A
    // later one that asks for no clearing keeps what is there. Passes into a texture leave the
    // flag alone.
    Pass(RenderService& service, RenderPass pass) : _backend(*service._backend) {
        // What the screen holds from the last frame is undefined.
        if (pass.target == nullptr && !std::exchange(service._screenIsCovered, true)) {
            pass.clearColor = pass.clearColor.value_or(Color::Black());
            pass.clearDepth = true;
        }
        pass.globals = &service.globals;
        _backend.BeginPass(pass);
    }

    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    // Runs when drawing throws as well, so a pass that was begun is ended before the error reaches
    // OnDrawingStage.
    ~Pass() { _backend.EndPass(); }

private:
    RenderBackend& _backend;
};

RenderService::RenderService() {
    Runtime::Current().At(Stage::Drawing).Subscribe([this] { OnDrawingStage(); }).AddTo(_frames);
}

RenderService::~RenderService() = default;

RenderService& RenderService::Current() {
    return RunScoped<RenderService>();
}

void RenderService::OnDrawingStage() {
    auto* const backend = Runtime::Current().Backend<RenderBackend>();
    // A waiting capture has a frame drawn even while the service is not enabled, so that there is
    // a current picture to read.
    if (backend != nullptr && (enabled || !captures.empty())) {
        _backend = backend;
        try {
            DrawFrame();
        } catch (const AssetError& error) {
            Runtime::Current().Fail(error.what());
        } catch (...) {
            Log::CurrentException();
        }
        // Reached after an error too, since both handlers swallow it. CopyToScreen takes null to
        // mean that no frame is being drawn.
        _backend = nullptr;
    }
    if (!captures.empty()) {
        const Picture picture = backend != nullptr ? backend->ReadScreen() : Picture();
        // The list is emptied before the first call, so a receiver that asks for another capture
        // gets it from a later frame and does not change the list being walked. Without a backend
        // the receivers get an empty picture.
        for (const auto& receive : std::exchange(captures, {})) {
            Guarded(nullptr, [&] { receive(picture); });
        }
    }
}

void RenderService::DrawFrame() {
    if (!_builtIn) {
        // Loaded with the first frame instead of in the constructor, so that a failure is handled
        // like any other drawing error. The pointer then stays null and the next frame tries
        // again.
        _builtIn = std::make_unique<BuiltInAssets>();
    }
    statistics = {};
    _screenIsCovered = false;

    _cameraOrder.clear();
    cameras.ForEach([this](Camera& camera) {
        const auto depthOf = [](const Ref<Camera>& each) { return each->depth; };
        // Inserting behind equal depths keeps cameras of one depth in the order they were visited:
        // depths 0, -1, 0 give -1, then the first 0, then the second.
        _cameraOrder.emplace(std::ranges::upper_bound(_cameraOrder, camera.depth, {}, depthOf),
                             camera);
    });
    for (const Ref<Camera>& camera : _cameraOrder) {
        // A before-render hook may disable or destroy any camera, its own included.
        const auto isOn = [&camera] { return camera && camera->IsActiveAndEnabled(); };
        if (isOn()) {
            Scene::NotifyBeforeRender(camera->GetSceneObject());
        }
        if (isOn()) {
            DrawCamera(*camera);
        }
    }

    {
        const Vec2 size = Screen::Size();
        // Maps pixels to clip space: on a screen 800 wide, x = 0 lands on -1, 400 on 0 and 800 on
        // 1. Scaling z by 0 puts everything at one depth, so nothing is clipped for its z.
        const Mat4 pixels = glm::scale(glm::ortho(0.0f, size.x, 0.0f, size.y), Vec3(1, 1, 0));
        // Opened even if no camera drew, in which case it is the pass that clears the screen to
        // black.
        const Pass pass(*this, {.values = {.viewProjection = pixels}});
        screenOverlay(*this);
    }
    _backend->EndFrame();
}

void RenderService::DrawCamera(Camera& camera) {
    if (camera.cullingMask == 0 && camera.clearMode == ClearMode::Nothing) {
        return;
    }
    const Light* light = nullptr;
    // The first light visited is the one that counts; the rest are ignored. With no light it stays
    // null, which LightScene accepts.
    lights.ForEach([&light](const Light& each) { light = light != nullptr ? light : &each; });
    const QualityLevel& quality = QualityLevels::Current();

    PassValues values = LightScene(camera, light, skyLight);
    DrawDepthTextures(camera, values);
    // The lower of the light's and the quality level's modes decides, the same choice that
    // FitShadowMap stores for the shaders. This has to come before DrawView, since it adds the
    // shadow values to `values`.
    if (light != nullptr && !camera._replacementShader &&
        std::min(light->shadowMode, quality.shadows) != ShadowMode::None) {
        DrawShadowMap(values, camera, *light);
    }

    // The screen itself has one sample to a pixel. A camera that draws over another cannot be
    // multisampled on the side, since the copy would cover what was there.
    const bool coversAll =
        camera.clearMode == ClearMode::Skybox || camera.clearMode == ClearMode::Color;
    if (!camera.targetTexture && coversAll && quality.antiAliasing > 1) {
        const RenderTexture& target =
            Ensure(_multisampledScreen, {.width = Screen::Width(),
                                         .height = Screen::Height(),
                                         .samples = quality.antiAliasing});
        DrawView(camera, &target, values);
        // DrawView has ended its pass by now, so the copy reads a finished picture.
        CopyToScreen(target);
    } else {
        DrawView(camera, camera.targetTexture.get(), values);
    }
}

void RenderService::DrawShadowMap(PassValues& values, const Camera& camera, const Light& light) {
    const QualityLevel& quality = QualityLevels::Current();
    const Mat4 viewProjection = FitShadowMap(values, camera, light, quality);
    const RenderTexture& map = Ensure(_shadowMap, {.width = quality.shadowResolution,
                                                   .height = quality.shadowResolution,
                                                   .depthBits = 16,
                                                   .format = RenderTextureFormat::Shadow});
    // The map's pass gets only the light's view-projection; the values that FitShadowMap filled in
    // are for the camera's view. It clears depth and no colour.
    const Pass pass(*this, {&map, std::nullopt, true, {.viewProjection = viewProjection}});
    DrawScene({viewProjection, camera.cullingMask, _builtIn->depth.get(), true});
    Rendering::SetGlobalTexture("_ShadowMap", _shadowMap);
}

void RenderService::DrawDepthTextures(Camera& camera, const PassValues& values) {
    RenderTextureSettings settings{camera.PixelWidth(), camera.PixelHeight()};
    if (Includes(camera.depthTextureMode, DepthTextureMode::Normals)) {
        const Pass pass(*this,
                        {&Ensure(camera._normalsTexture, settings), Color::Clear(), true, values});
        DrawScene({.viewProjection = values.viewProjection,
                   .layers = camera.cullingMask,
                   .replacementShader = _builtIn->normals.get()});
        Rendering::SetGlobalTexture("_CameraDepthNormalsTexture", camera._normalsTexture);
    }
    if (Includes(camera.depthTextureMode, DepthTextureMode::Depth)) {
        // Changed only after the normals texture has been made, which needs the default colour
        // format. Both textures belong to the camera, so cameras of different sizes do not keep
        // replacing each other's.
        settings.format = RenderTextureFormat::Depth;
        const Pass pass(*this,
                        {&Ensure(camera._depthTexture, settings), std::nullopt, true, values});
        DrawScene({values.viewProjection, camera.cullingMask, _builtIn->depth.get()});
        Rendering::SetGlobalTexture("_CameraDepthTexture", camera._depthTexture);
    }
}

void RenderService::DrawView(const Camera& camera, const RenderTexture* target,
                             const PassValues& values) {
    const ClearMode mode = camera.clearMode;
    const bool clearsColor = mode == ClearMode::Skybox || mode == ClearMode::Color;
    const Material* sky = mode == ClearMode::Skybox ? Environment::Current().skybox.get() : nullptr;
    // Skybox mode clears to the background colour as well, which shows when there is no usable sky
    // material. The pass stays open until the end of the method, so the world overlay draws into
    // the same target.
    const Pass pass(*this,
                    {target, clearsColor ? std::optional(camera.backgroundColor) : std::nullopt,
                     mode != ClearMode::Nothing, values});
    DrawScene({.viewProjection = values.viewProjection,
               .layers = camera.cullingMask,
               .replacementShader = camera._replacementShader.get(),
               .replacementTag = camera._replacementTag},
              sky != nullptr && !sky->IsDestroyed() ? sky : nullptr);
    if (!camera._replacementShader) {
        worldOverlay(*this, camera);
    }
}

void RenderService::DrawScene(const DrawFilter& filter, const Material* sky) {
    _drawList.Begin(filter);
    renderers.ForEach([this](Renderer& renderer) {
        // Submit may use the model without checking, as ParticleEmitter's does, so renderers
        // without one are left out here.
        if (renderer.model) {
            renderer.Submit(_drawList);
        }
    });
    for (const DrawList::Batch& batch : _drawList.Finish()) {
        // The sky fills only what is still empty, so it goes after the opaque batches, and before
        // the transparent ones, which blend with it. For two opaque and two transparent batches it
        // is drawn before the third; the exchange keeps it from being drawn again. With no
        // transparent batch it is drawn after the loop.
        if (sky != nullptr && batch.transparentSource != nullptr) {
            DrawFullScreen(*std::exchange(sky, nullptr), nullptr);
        }
        // A replacement shader takes the place of the material's own, but still draws with that
        // material's values.
        const Shader& shader = filter.replacementShader != nullptr ? *filter.replacementShader
                                                                   : *batch.material->GetShader();
        _backend->DrawMeshes(*batch.model, batch.range, shader, *batch.material, batch.instances);
        // Three indices make a triangle: 36 indices in 10 instances count as 120 triangles and one
        // draw call.
        Count(batch.range.indexCount / 3 * batch.instances.size());
    }
    if (sky != nullptr) {
        DrawFullScreen(*sky, nullptr);
    }
}

void RenderService::CopyToScreen(const RenderTexture& source) {
    // Checked first because Pass dereferences the backend.
    if (_backend == nullptr) {
        throw std::logic_error("a picture can be copied only while a frame is being drawn");
    }
    const Pass pass(*this, {});
    DrawFullScreen(*_builtIn->copy, &source);
}

void RenderService::DrawFullScreen(const Material& material, const Texture* texture) {
    _backend->DrawFullScreen(material, texture);
    Count(1);
}

void RenderService::Draw(std::span<const FlatVertex> triangles, const Texture& texture,
                         const Material* material, const Mat4& transform) {
    // Opens no pass of its own, so it must be called while one is open, as it is during the
    // overlays. An empty list costs no draw call, and a missing or destroyed material falls back
    // to the built-in one.
    if (!triangles.empty()) {
        const bool isUsable = material != nullptr && !material->IsDestroyed();
        _backend->DrawFlat(triangles, texture, isUsable ? *material : *_builtIn->interface,
                           transform);
        Count(triangles.size() / 3);
    }
}

void RenderService::Count(std::size_t triangles) {
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(triangles);
}

} // namespace engine
