/*
 * Recolours chosen vertices of a graphic's mesh, then adds eight shifted copies around it.
 */
#include "framework/modules/custom_outline.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Modules::UI {
namespace {

// With a size of 3 the diagonal copies move by 3 on both axes, about 4.2 in all, and the straight
// ones by 4.5.
constexpr int VerticesPerQuad = 6;
constexpr std::array<engine::Vec2, 8> Directions{
    {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1.5f}, {1.5f, 0}, {-1.5f, 0}, {0, -1.5f}}};

} // namespace

void CustomOutline::Describe(engine::TypeBuilder<CustomOutline>& type) {
    // Sizes: 0 draws none.
    type.Field("size", &CustomOutline::SetSize, &CustomOutline::Size, engine::AtLeast(0))
        .Field("glintEffect", &CustomOutline::_glintEffect)
        .Field("glintVertex", &CustomOutline::_glintVertex)
        .Field("glintWidth", &CustomOutline::_glintWidth, engine::AtLeast(0))
        .Field("glintColor", &CustomOutline::_glintColor);
}

void CustomOutline::SetSize(float size) {
    _size = size;
    MarkMeshDirty();
}

void CustomOutline::ModifyMesh(engine::GraphicMesh& mesh) {
    // Goes before the copies, while the mesh still holds just the graphic's own vertices.
    if (_glintEffect) {
        AddGlint(mesh);
    }
    std::size_t topCopy = 0;
    for (const engine::Vec2& direction : Directions) {
        topCopy = CastShadow(mesh, topCopy, direction * _size);
    }
}

void CustomOutline::AddGlint(engine::GraphicMesh& mesh) const {
    for (std::ptrdiff_t i = 0; i < std::ssize(mesh); ++i) {
        // Distance within a quad wraps round: for centre 0 and width 1, vertex 5 is 5 apart, or 6
        // - 5 = 1 the other way, so vertices 0, 1 and 5 glint.
        const std::ptrdiff_t apart = std::abs(i - _glintVertex) % VerticesPerQuad;
        if (std::min(apart, VerticesPerQuad - apart) <= _glintWidth) {
            mesh[i].color = _glintColor;
        }
    }
}

} // namespace Tarnwick::Common::Modules::UI
