/*
 * Names the fields of a shape for asset files and refuses values that the baking could not use.
 * Describe() ties each key to a member, and Validate() checks ranges and how the fields fit
 * together, throwing a FieldError at the first that fails. A lathe's points have a reader of their
 * own, as they are written as short lists.
 */
#include "engine/render/shape.h"

#include <array>
#include <string>

#include "engine/assets/fields.h"
#include "engine/render/model.h"

namespace engine {
namespace {

void RequireBetween(std::string_view field, int value, int least, int most) {
    if (value < least || value > most) {
        throw FieldError(field,
                         "must be from " + std::to_string(least) + " to " + std::to_string(most));
    }
}

void Require(bool holds, std::string_view field, std::string_view problem) {
    if (!holds) {
        throw FieldError(field, problem);
    }
}

} // namespace

void ReadValue(const AssetNode& node, ProfilePoint& point) {
    std::size_t count = node.Size();
    // A text at the end is taken as the colour and no longer counted: in `[0.5, 1, "red"]` two
    // numbers remain. Without one, the point keeps the colour it has.
    if (count > 0 && node[count - 1].IsText()) {
        ReadValue(node[--count], point.color);
    }
    if (count != 2 && count != 4) {
        node.Fail("expected two or four numbers, and perhaps a colour");
    }
    // Starts at zero, so that a point of two numbers gets no wave. It has room for four, which the
    // check above has to ensure.
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < count; ++i) {
        ReadValue(node[i], numbers[i]);
    }
    point.place = {numbers[0], numbers[1]};
    point.wave = {numbers[2], numbers[3]};
}

void ShapeRepeat::Describe(TypeBuilder<ShapeRepeat>& type) {
    type.RequiredField("count", &ShapeRepeat::count)
        .Field("offset", &ShapeRepeat::offset)
        .Field("turn", &ShapeRepeat::turn);
}

void ShapeRepeat::Validate() const {
    // Both ends are allowed. A count of 0 would place no copy at all; with `mirror`, 256 copies
    // become 512.
    RequireBetween("count", count, 1, 256);
}

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Field("shape", &Shape::kind)
        .Field("size", &Shape::size)
        .Field("round", &Shape::round)
        .Field("sides", &Shape::sides)
        .Field("detail", &Shape::detail)
        .Field("arc", &Shape::arc)
        .Field("cutColor", &Shape::cutColor)
        .Field("profile", &Shape::profile)
        .Field("waves", &Shape::waves)
        .Field("shapes", &Shape::shapes)
        .Field("model", &Shape::model)
        .Field("color", &Shape::color)
        .Field("topColor", &Shape::topColor)
        .Field("slot", &Shape::slot)
        .Field("position", &Shape::position)
        .Field("rotation", &Shape::rotation)
        .Field("scale", &Shape::scale)
        .Field("repeat", &Shape::repeat)
        .Field("mirror", &Shape::mirror);
}

void Shape::Validate() const {
    RequireBetween("sides", sides, 3, 128);
    RequireBetween("detail", detail, 1, 16);
    RequireBetween("slot", slot, 0, 7);
    Require(round >= 0, "round", "must not be negative");
    Require(size.x >= 0 && size.y >= 0 && size.z >= 0, "size", "must not be negative");
    // Append() inverts the matrix that this goes into, which a scale of 0 would make impossible.
    Require(scale.x > 0 && scale.y > 0 && scale.z > 0, "scale", "must be above 0");
    // From -90 to 90 is half a turn; from 270 to 90 is refused, as it does not rise.
    Require(arc.x < arc.y && arc.y - arc.x <= 360, "arc", "must rise, by a full turn at most");

    const bool holdsOthers = !shapes.empty() || model != nullptr;
    // Group is the kind that a shape has when its file names none, hence the message about a
    // missing "shape".
    if (kind == ShapeKind::Group) {
        Require(holdsOthers, "shape", "is needed where there is no \"shapes\" or \"model\"");
    } else {
        Require(!holdsOthers, "shape", "cannot stand beside \"shapes\" or \"model\"");
    }
    if (kind == ShapeKind::Lathe) {
        Require(profile.size() >= 2 && profile.size() <= 256, "profile", "needs 2 to 256 points");
    } else {
        Require(profile.empty(), "profile", "is for a lathe only");
    }
}

} // namespace engine
