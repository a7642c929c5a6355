#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

/// Has the camera on its object draw depth textures for shaders to read.
class CameraDepthTextureMode : public engine::Behaviour {
    ENGINE_TYPE(CameraDepthTextureMode, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<CameraDepthTextureMode>& type);

    engine::DepthTextureMode depthTextureMode = engine::DepthTextureMode::None;

private:
    void OnCreated() override;
};

/// Gives shaders the scene's normals as the global "_CameraNormalsTexture", drawn by a second
/// camera just before the one on its object.
class NormalsReplacementShader : public engine::Behaviour {
    ENGINE_TYPE(NormalsReplacementShader, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<NormalsReplacementShader>& type);

private:
    void OnFirstFrame() override;

    std::shared_ptr<engine::Shader> _normalsShader;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    engine::Ref<engine::Camera> _camera;
};
