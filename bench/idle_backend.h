#pragma once

#include "engine/render/render_backend.h"

namespace bench {

/// Takes every draw call and does nothing, so that only the engine's share of drawing is left.
class IdleBackend final : public engine::RenderBackend {
public:
    void BeginPass(const engine::RenderPass&) override {}
    void DrawMeshes(const engine::Model&, engine::SubMesh, const engine::Shader&,
                    const engine::Material&, std::span<const engine::MeshInstance>) override {}
    void DrawFullScreen(const engine::Material&, const engine::Texture*) override {}
    void DrawFlat(std::span<const engine::FlatVertex>, const engine::Texture&,
                  const engine::Material&, const engine::Mat4&) override {}
    void EndPass() override {}
    void EndFrame() override {}
    engine::CompiledValues Prepare(const engine::Material&, const engine::PassValues&) override {
        return {};
    }
    engine::Picture ReadScreen() override { return {}; }
    bool WritePng(const engine::Picture&, const std::string&) override { return false; }
};

} // namespace bench
