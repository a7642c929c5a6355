#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/render_backend.h"

namespace engine {

class Renderer;

/// Which things a pass draws, and how.
struct DrawFilter {
    Mat4 viewProjection;
    std::uint32_t layers = ~0u;
    /// Draws every opaque thing in one piece with this material instead of its own; may be null.
    const Material* depthMaterial = nullptr;
    /// With a depth material: only what casts a shadow, in its shadow's shape.
    bool shadowCastersOnly = false;
    /// As for Camera::SetReplacementShader.
    const Shader* replacementShader = nullptr;
    std::string_view replacementTag;
};

/// What one pass can see, gathered into as few draw calls as will do. It keeps its memory from
/// pass to pass.
class DrawList {
public:
    struct Batch {
        const Model* model = nullptr;
        SubMesh range;
        const Material* material = nullptr;
        /// From the eye, for a transparent batch, which holds the copies of one renderer.
        float distance = 0;
        const Renderer* transparentSource = nullptr;
        int arrival = 0;
        std::vector<MeshInstance> instances;
    };

    void Begin(const DrawFilter& filter);
    /// Does nothing when `bounds` are out of view.
    void Add(const Renderer& renderer, const MeshInstance& instance, const Bounds& bounds);
    /// By queue; within one, transparent things from back to front and others as they arrived.
    /// Transparent things that are alike and follow each other become one batch.
    std::span<const Batch> Finish();

private:
    bool CanSee(const Bounds& bounds) const;
    bool IsDrawnByReplacement(const Material& material) const;
    Batch& BatchFor(const Model& model, SubMesh range, const Material& material,
                    const Renderer& renderer);

    DrawFilter _filter;
    std::array<Vec4, 6> _planes;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
};

} // namespace engine
