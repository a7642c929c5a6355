/*
 * Sets up what cameras provide to shaders: a depth texture mode copied onto the camera at
 * creation, and a second camera that draws normals into a texture published globally. OnFirstFrame
 * builds that camera unless CopyStateFrom has already taken one over from a copied object.
 */
#include "graphics/camera_textures.h"

#include "engine/assets/fields.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

void CameraDepthTextureMode::Describe(engine::TypeBuilder<CameraDepthTextureMode>& type) {
    type.Field("depthTextureMode", &CameraDepthTextureMode::depthTextureMode);
}

void CameraDepthTextureMode::OnCreated() {
    engine::Ref(GetComponent<engine::Camera>())->depthTextureMode = depthTextureMode;
}

void NormalsReplacementShader::Describe(engine::TypeBuilder<NormalsReplacementShader>& type) {
    type.RequiredField("normalsShader", &NormalsReplacementShader::_normalsShader);
}

void NormalsReplacementShader::OnFirstFrame() {
    if (!_camera) {
        const engine::Camera& source = *engine::Ref(GetComponent<engine::Camera>());
        _renderTexture = std::make_shared<engine::RenderTexture>(
            engine::RenderTextureSettings{source.PixelWidth(), source.PixelHeight()});
        _camera = engine::Scene::Current()
                      .CreateObject("Normals camera", &GetTransform())
                      .AddComponent<engine::Camera>();
        // CopyFrom overwrites the camera's settings, so the target, shader and depth have to be
        // set after it.
        _camera->CopyFrom(source);
        _camera->targetTexture = _renderTexture;
        _camera->SetReplacementShader(_normalsShader, "RenderType");
        // A lower depth draws earlier, so the normals are ready when the source camera renders.
        _camera->depth = source.depth - 1;
    }
    // Runs for a taken-over camera too, and the latest caller's texture replaces any earlier one
    // under this name.
    engine::Rendering::SetGlobalTexture("_CameraNormalsTexture", _renderTexture);
}

void NormalsReplacementShader::CopyStateFrom(const engine::Component& original,
                                             const engine::CopyMap& copies) {
    const auto& from = static_cast<const NormalsReplacementShader&>(original);
    if (!from._camera || !from._renderTexture) {
        return;
    }
    // Outside the copy, it stays the original's, and this copy makes its own camera.
    _camera = engine::As<engine::Camera>(copies.CopyOf(*from._camera));
    if (_camera) {
        // Sharing the original's texture would have both cameras draw over each other.
        _renderTexture = std::make_shared<engine::RenderTexture>(from._renderTexture->Settings());
        _camera->targetTexture = _renderTexture;
    }
}
