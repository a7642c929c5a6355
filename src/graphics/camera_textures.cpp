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
    const engine::Camera& source = *engine::Ref(GetComponent<engine::Camera>());
    _renderTexture = std::make_shared<engine::RenderTexture>(
        engine::RenderTextureSettings{source.PixelWidth(), source.PixelHeight()});
    engine::Rendering::SetGlobalTexture("_CameraNormalsTexture", _renderTexture);

    _camera = engine::Scene::Current()
                  .CreateObject("Normals camera", &GetTransform())
                  .AddComponent<engine::Camera>();
    _camera->CopyFrom(source);
    _camera->targetTexture = _renderTexture;
    _camera->SetReplacementShader(_normalsShader, "RenderType");
    _camera->depth = source.depth - 1;
}
