#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/enums.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class AssetNode;
class Model;
template <class T>
class TypeBuilder;

enum class ShapeKind { Group, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe };
ENGINE_ENUM(ShapeKind, Group, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe)

/// A point of the outline that a round shape turns about its y axis.
struct ProfilePoint {
    /// The distance from the axis, and the height.
    Vec2 place{0};
    /// Added to `place` on the crest of a wave, and taken from it in a trough.
    Vec2 wave{0};
    Color color = Color::White();
};

/// [radius, y] or [radius, y, radius wave, y wave], either with a colour after it if wanted.
void ReadValue(const AssetNode& node, ProfilePoint& point);

/// Copies of a shape, each turned about its parent's origin and moved one step more than the last.
struct ShapeRepeat {
    static void Describe(TypeBuilder<ShapeRepeat>& type);
    void Validate() const;

    int count = 1;
    Vec3 offset{0};
    Quat turn{1, 0, 0, 0};
};

/// One entry of a model. Round shapes stand along y; all but a lathe are centred on `position`.
struct Shape {
    static void Describe(TypeBuilder<Shape>& type);
    void Validate() const;

    ShapeKind kind = ShapeKind::Group;
    /// The whole extent of any shape but a group or a lathe. A torus's y is its thickness.
    Vec3 size{1};
    /// The radius of a box's or a cylinder's edges.
    float round = 0;
    /// The steps in a full turn about y.
    int sides = 16;
    /// The steps in a quarter turn of the outline.
    int detail = 3;
    /// The part of a round shape that is kept: degrees from +z, turning right.
    Vec2 arc{0, 360};
    /// The colour of the two faces that close an arc; without it they are left open.
    std::optional<Color> cutColor;

    /// A lathe's outline, from the bottom up its outside. A point given twice is a sharp edge.
    std::vector<ProfilePoint> profile;
    /// How many crests a lathe has in a full turn. The first looks along +z.
    int waves = 0;

    /// What a group holds: shapes, another model, or both.
    std::vector<Shape> shapes;
    std::shared_ptr<Model> model;

    /// Multiplies the colours that the shape has already.
    Color color = Color::White();
    /// What `color` fades to at the top of the shape's own y.
    std::optional<Color> topColor;
    /// The material slot; that of a group is added to those inside it.
    int slot = 0;

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    ShapeRepeat repeat;
    /// Adds the reflection of every copy in its parent's plane x = 0.
    bool mirror = false;
};

} // namespace engine
