#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/flat_painter.h"

namespace engine {

/// In the graphic's local space, on a page of the atlas.
using GraphicVertex = FlatVertex;

/// A list of triangles, drawn in order. A quad is six vertices: bottom left, top left, top right,
/// top right, bottom right, bottom left.
using GraphicMesh = std::vector<GraphicVertex>;

/// A picture's place in the atlas; `uv` starts at the picture's bottom left.
struct AtlasRegion {
    Rect uv;
    int page = 0;
};

void AddQuad(GraphicMesh& mesh, const Rect& rect, const Color& color, const AtlasRegion& region);

/// Appends to `mesh` what lies of `triangles` inside `window`.
void AddClipped(GraphicMesh& mesh, std::span<const GraphicVertex> triangles, const Rect& window);

} // namespace engine
