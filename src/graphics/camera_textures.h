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
/// camera just before the one on its object, from the first frame on. A copy of its object takes
/// over the copy of that camera, if the original has made one, and gives it a texture of its own
/// of the same size; it publishes its texture from its own first frame.
class NormalsReplacementShader : public engine::Behaviour {
    ENGINE_TYPE(NormalsReplacementShader, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<NormalsReplacementShader>& type);

private:
    void OnFirstFrame() override;
    void CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) override;

    std::shared_ptr<engine::Shader> _normalsShader;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    engine::Ref<engine::Camera> _camera;
};
