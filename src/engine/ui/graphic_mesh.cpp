/*
 * Builds the triangle lists that graphics consist of: quads with a picture from the atlas, and the
 * part of existing triangles inside a window. Clipping copies triangles that lie wholly inside,
 * drops those clear of the window, and cuts the others at its four edges in turn before splitting
 * what remains into triangles.
 */
#include "engine/ui/graphic_mesh.h"

#include <array>

#include "engine/math/scalar.h"

namespace engine {
namespace {

/// A triangle gains at most one corner from each of a window's four edges.
struct Polygon {
    std::array<GraphicVertex, 7> corners;
    std::size_t count = 0;

    void Add(const GraphicVertex& corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }
};

GraphicVertex Between(const GraphicVertex& from, const GraphicVertex& to, float fraction) {
    // Position, colour and uv blend, but a page number cannot, so both corners must be on the same
    // page.
    return {Lerp(from.position, to.position, fraction), Lerp(from.color, to.color, fraction),
            Lerp(from.uv, to.uv, fraction), from.page};
}

/// The part of the polygon that lies on the `side` (1 or -1) of `edge`.
Polygon Cut(const Polygon& polygon, int axis, float edge, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const GraphicVertex& from = polygon.corners[i];
        const GraphicVertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - edge) * side;
        const float toDepth = (to.position[axis] - edge) * side;
        if (fromDepth >= 0) {
            kept.Add(from);
        }
        // Opposite signs mean that the side crosses the edge. From 2 to 6 with the edge at 3 the
        // depths are -1 and 3, so the fraction is -1 / -4 = 0.25 and the new corner lies at 3. A
        // corner exactly on the edge has depth 0 and is kept once, by the test above.
        if (fromDepth * toDepth < 0) {
            kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

} // namespace

void AddQuad(GraphicMesh& mesh, const Rect& rect, const Color& color, const AtlasRegion& region) {
    for (const Vec2& corner : {Vec2(0, 0), {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}) {
        mesh.push_back({rect.Min() + rect.Size() * corner, color,
                        region.uv.Min() + region.uv.Size() * corner, region.page});
    }
}

// `triangles` must not view `mesh` itself, as inserting can move its storage. One or two vertices
// left over at the end are ignored.
void AddClipped(GraphicMesh& mesh, std::span<const GraphicVertex> triangles, const Rect& window) {
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const std::span corners = triangles.subspan(first, 3);
        const Vec2 min =
            glm::min(corners[0].position, glm::min(corners[1].position, corners[2].position));
        const Vec2 max =
            glm::max(corners[0].position, glm::max(corners[1].position, corners[2].position));
        if (window.Contains(min) && window.Contains(max)) {
            mesh.insert(mesh.end(), corners.begin(), corners.end());
        } else if (window.Overlaps(Rect::FromCorners(min, max))) {
            Polygon polygon{{corners[0], corners[1], corners[2]}, 3};
            for (const int axis : {0, 1}) {
                polygon = Cut(polygon, axis, window.Min()[axis], 1);
                polygon = Cut(polygon, axis, window.Max()[axis], -1);
            }
            // A cut triangle stays convex, so a fan from its first corner covers it: five corners
            // give three triangles, and fewer than three give none.
            for (std::size_t i = 2; i < polygon.count; ++i) {
                mesh.insert(mesh.end(),
                            {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
            }
        }
    }
}

} // namespace engine
