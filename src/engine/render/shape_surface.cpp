/*
 * Turns one shape into triangles by laying out a grid of vertices and joining its neighbouring
 * rows. A box gets a grid of its own; the other kinds with geometry become an outline that is
 * turned about the y axis, with cut faces on a partial turn if a cut colour is set. Both paths end
 * in AddGrid, which fixes the winding and drops triangles without area. The builders rely on that
 * when they repeat points to close a ring, collapse a row or keep an edge sharp.
 */
#include "engine/render/shape_surface.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/shape.h"

namespace engine {
namespace {

using Profile = std::vector<ProfilePoint>;

/// Points nearer to each other than this, in world units, count as one.
constexpr float Tolerance = 1e-5f;

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// The level direction `degrees` to the right of +z.
Vec3 Heading(float degrees) {
    const Vec2 direction = Direction(degrees);
    return {direction.y, 0, direction.x};
}

bool HasArea(const Vec3& a, const Vec3& b, const Vec3& c) {
    const float longestSide =
        std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    // The cross product is as long as the longest side times the height over it, so this asks for
    // a height above Tolerance: a side of 1 with a height of 0.000001 fails. A triangle with all
    // sides below Tolerance fails too, as it cannot reach Tolerance squared.
    return glm::length(glm::cross(b - a, c - a)) > Tolerance * std::max(longestSide, Tolerance);
}

/// Joins rows of `columns` vertices. Seen from the front, rows go up and columns to the left.
void AddGrid(Surface& surface, std::span<const MeshVertex> grid, std::size_t columns) {
    // Maps a grid index to its surface index on first use, so a vertex that only dropped triangles
    // touch never reaches the surface.
    std::vector<std::optional<std::uint32_t>> added(grid.size());
    const auto addTriangle = [&](std::size_t a, std::size_t b, std::size_t c) {
        if (!HasArea(grid[a].position, grid[b].position, grid[c].position)) {
            return;
        }
        for (const std::size_t corner : {a, b, c}) {
            if (!added[corner]) {
                added[corner] = static_cast<std::uint32_t>(surface.vertices.size());
                surface.vertices.push_back(grid[corner]);
            }
            surface.indices.push_back(*added[corner]);
        }
    };
    for (std::size_t low = 0; low + columns + 1 < grid.size(); ++low) {
        if ((low + 1) % columns != 0) {
            const std::size_t high = low + columns;
            addTriangle(low, low + 1, high + 1);
            addTriangle(low, high + 1, high);
        }
    }
}

/// A ball cut into eighths that are pulled apart, which leaves flat faces between them.
Surface BuildBox(const Shape& shape) {
    const Vec3 half = shape.size * 0.5f;
    // Rounding stops at half the shortest side, which keeps the core from going negative: a size
    // of (4, 2, 6) with a round of 3 gives a radius of 1 and a core of (1, 0, 2).
    const float radius = std::min({shape.round, half.x, half.y, half.z});
    const Vec3 core = half - radius;
    const float stepDegrees = 90.0f / static_cast<float>(shape.detail);
    const auto columns = static_cast<std::size_t>(4 * (shape.detail + 1) + 1);

    std::vector<MeshVertex> grid;
    for (const float side : {-1.0f, 1.0f}) {
        for (int row = 0; row <= shape.detail; ++row) {
            // Both halves have a row at tilt 0, and the strip between those two rows makes the
            // upright sides.
            const Vec2 tilt = Direction((side < 0 ? -90 : 0) + row * stepDegrees);
            const std::size_t rowStart = grid.size();
            for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
                // The signs pick the corner for this quarter: quarter 90 looks along 135 degrees,
                // which gives (1, 0, -1). Neighbouring quarters share a heading where they meet
                // but not a corner, so the cell between them is flat.
                const Vec3 corner = core * (glm::sign(Heading(quarter + 45)) + WorldUp * side);
                for (int step = 0; step <= shape.detail; ++step) {
                    const Vec3 normal =
                        Heading(quarter + step * stepDegrees) * tilt.x + WorldUp * tilt.y;
                    grid.push_back({corner + normal * radius, normal});
                }
            }
            grid.push_back(grid[rowStart]);
        }
    }
    // A row drawn together in one corner closes the bottom, and another the top.
    grid.insert(grid.begin(), columns, MeshVertex(grid.front()));
    grid.insert(grid.end(), columns, MeshVertex(grid.back()));

    Surface surface;
    AddGrid(surface, grid, columns);
    return surface;
}

void AddBend(Profile& profile, Vec2 center, float radius, float fromDegrees, int quarters,
             int detail) {
    for (int step = 0; step <= quarters * detail; ++step) {
        profile.push_back({center + Direction(fromDegrees + 90.0f * step / detail) * radius});
    }
}

/// The outline for the shape's width and height; its depth is reached by stretching.
Profile ProfileOf(const Shape& shape) {
    const float radius = shape.size.x / 2;
    const float top = shape.size.y / 2;
    Profile profile;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            AddBend(profile, {0, 0}, 1, -90, 2, shape.detail);
            for (ProfilePoint& point : profile) {
                point.place *= Vec2(radius, top);
            }
            return profile;
        case ShapeKind::Capsule: {
            // A width of 2 and a height of 3 put the two centres 0.5 above and below the middle. A
            // capsule lower than it is wide becomes a ball as high as its width.
            const float straight = std::max(top - radius, 0.0f);
            AddBend(profile, {0, -straight}, radius, -90, 1, shape.detail);
            AddBend(profile, {0, straight}, radius, 0, 1, shape.detail);
            return profile;
        }
        case ShapeKind::Cylinder: {
            // With a round of 0 the points of a bend share one place. The first then takes its
            // normal from one neighbouring face and the last from the other, which keeps the edge
            // sharp.
            const float edge = std::min({shape.round, radius, top});
            profile.push_back({{0, -top}});
            AddBend(profile, {radius - edge, edge - top}, edge, -90, 1, shape.detail);
            AddBend(profile, {radius - edge, top - edge}, edge, 0, 1, shape.detail);
            profile.push_back({{0, top}});
            return profile;
        }
        case ShapeKind::Cone:
            // The rim is listed twice so that one copy gets the normal of the base and the other
            // that of the slope.
            return {{{0, -top}}, {{radius, -top}}, {{radius, -top}}, {{0, top}}};
        case ShapeKind::Torus:
            AddBend(profile, {radius - top, 0}, top, -180, 4, shape.detail);
            return profile;
        default:
            return shape.profile;
    }
}

/// A profile turned about the y axis.
class Lathe {
public:
    explicit Lathe(const Shape& shape) : _shape(shape), _profile(ProfileOf(shape)) {
        // A width of 2 and a depth of 3 give a stretch of 1.5. A width of 0 leaves it at 1, as
        // there is nothing to divide by.
        if (shape.kind != ShapeKind::Lathe && shape.size.x > 0) {
            _stretch.z = shape.size.z / shape.size.x;
        }
    }

    Surface Build() const {
        const float span = _shape.arc.y - _shape.arc.x;
        // The sides count for a full turn, so 24 sides over an arc of 90 degrees make 6 steps. An
        // arc that rounds to 0 still gets one.
        const int steps = std::max(1, static_cast<int>(std::lround(_shape.sides * span / 360)));
        std::vector<MeshVertex> grid;
        for (std::size_t point = 0; point < _profile.size(); ++point) {
            for (int step = 0; step <= steps; ++step) {
                const float degrees = _shape.arc.x + span * step / steps;
                grid.push_back(
                    {PositionAt(point, degrees), NormalAt(point, degrees), _profile[point].color});
            }
        }
        Surface surface;
        AddGrid(surface, grid, static_cast<std::size_t>(steps) + 1);
        if (_shape.cutColor && span < 360) {
            AddCut(surface, _shape.arc.x, false);
            AddCut(surface, _shape.arc.y, true);
        }
        return surface;
    }

private:
    bool IsLoop() const {
        return glm::distance(_profile.front().place, _profile.back().place) < Tolerance;
    }

    Vec3 PositionAt(std::size_t point, float degrees) const {
        const Vec2 place =
            _profile[point].place + _profile[point].wave * Direction(degrees * _shape.waves).x;
        return (Heading(degrees) * place.x + WorldUp * place.y) * _stretch;
    }

    Vec3 NormalAt(std::size_t point, float degrees) const {
        const std::size_t last = _profile.size() - 1;
        // The ends of a loop are one place listed twice, so each looks past its twin: of 5 points,
        // both 0 and 4 lie between 3 and 1. An open end stands in for its missing neighbour.
        const std::size_t before = point > 0 ? point - 1 : (IsLoop() ? last - 1 : 0);
        const std::size_t after = point < last ? point + 1 : (IsLoop() ? 1 : last);
        const Vec3 along = PositionAt(after, degrees) - PositionAt(before, degrees);

        // Turning a point on the axis does not move it, so the general way below would find no
        // direction around it.
        if (std::abs(_profile[point].place.x) < Tolerance) {
            // On the axis a dome has one normal, but a sharp tip one for each side.
            const Vec3 normal = Normalized(glm::cross(Heading(degrees + 90), along));
            constexpr float FlattestTip = 0.8f;
            // The tip of a cone with radius 1 and height 2 has a y of 0.45 and keeps its slanted
            // normals; with radius 2 and height 1 it has 0.89 and points straight up.
            return std::abs(normal.y) > FlattestTip ? WorldUp * glm::sign(normal.y) : normal;
        }
        const float halfStep = 180.0f / static_cast<float>(_shape.sides);
        // Measured to both sides of the heading, so that the stretch and the waves tilt the normal
        // too.
        const Vec3 around =
            PositionAt(point, degrees + halfStep) - PositionAt(point, degrees - halfStep);
        return Normalized(glm::cross(Normalized(around), Normalized(along)));
    }

    /// A fan from the middle of the outline, which must be able to see all of it.
    void AddCut(Surface& surface, float degrees, bool facesRight) const {
        const Vec3 normal = Normalized(glm::cross(WorldUp, Heading(degrees) * _stretch) *
                                       (facesRight ? 1.0f : -1.0f));
        std::vector<MeshVertex> rim;
        Vec3 middle{0};
        for (std::size_t point = 0; point < _profile.size(); ++point) {
            rim.push_back({PositionAt(point, degrees), normal, *_shape.cutColor});
            middle += rim.back().position / static_cast<float>(_profile.size());
        }
        rim.push_back(rim.front());
        if (facesRight) {
            // The outline runs the other way round when seen from the other side, so its order
            // must turn together with the normal.
            std::ranges::reverse(rim);
        }
        const std::size_t columns = rim.size();
        rim.insert(rim.end(), columns, {middle, normal, *_shape.cutColor});
        AddGrid(surface, rim, columns);
    }

    const Shape& _shape;
    Profile _profile;
    Vec3 _stretch{1};
};

} // namespace

Surface BuildSurface(const Shape& shape) {
    switch (shape.kind) {
        case ShapeKind::Group:
            return {};
        case ShapeKind::Box:
            return BuildBox(shape);
        default:
            return Lathe(shape).Build();
    }
}

} // namespace engine
