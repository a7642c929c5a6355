#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Material;
class Texture;

struct FlatVertex {
    Vec2 position{0};
    /// With straight alpha; multiplies the texture.
    Color color = Color::White();
    Vec2 uv{0};
    /// For whoever sorts triangles into draw calls: which of several textures `uv` means. The same
    /// throughout a triangle.
    int page = 0;
};

/// Takes the interface's triangles. Rendering::WorldOverlay and ScreenOverlay hand one out.
class FlatPainter {
public:
    /// One draw call: three vertices to a triangle, seen from both sides, blended in order over
    /// what is there, whatever its depth. A null or destroyed material is "Materials/Interface".
    /// `transform` leads into world space, or into screen pixels from the bottom left.
    virtual void Draw(std::span<const FlatVertex> triangles, const Texture& texture,
                      const Material* material, const Mat4& transform = Mat4(1)) = 0;

protected:
    ~FlatPainter() = default;
};

} // namespace engine
