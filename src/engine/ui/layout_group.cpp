/*
 * Measures and places the children of rows, columns and grids, one axis at a time, with axis 0 for
 * width and 1 for height. Measure adds up what the members ask for; Arrange reads the rect's
 * present size, splits it into cells and hands each member to Place, which writes its size and
 * position. Members are looked up afresh on each walk, so nothing about them is stored between
 * calls. A flexible grid takes its line length from the current rect, so its size on one axis
 * depends on the other having been settled first.
 */
#include "engine/ui/layout_group.h"

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

/// A child with a fitter will take its preferred size whatever its group does.
float OwnSize(const RectTransform& member, int axis) {
    const auto* fitter = member.GetComponent<ContentFitter>();
    return fitter != nullptr && fitter->IsEnabled() && fitter->Fits(axis)
               ? Layout::Measure(member.GetSceneObject(), axis).preferred
               : member.SizeDelta()[axis];
}

// Seven members at three to a line give (7 + 2) / 3 = 3 lines, and none give 0. The divisor must
// be at least 1, which Shape ensures.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

void ReadValue(const AssetNode& node, Padding& value) {
    // The parentheses matter: they make four equal edges, where braces would make a list of two
    // numbers.
    const auto edges =
        node.IsNumber() ? std::vector(4, Read<int>(node)) : Read<std::vector<int>>(node);
    if (edges.size() != 4) {
        node.Fail("expected one number, or [left, bottom, right, top]");
    }
    value = {edges[0], edges[1], edges[2], edges[3]};
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::SetPadding, &LayoutGroup::GetPadding)
        .Field("alignment", &LayoutGroup::SetAlignment, &LayoutGroup::GetAlignment);
}

RectTransform* LayoutGroup::AsMember(const Transform& child) {
    const SceneObject& object = child.GetSceneObject();
    const auto* element = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement has no say, so its child still takes part.
    const bool ignored = element != nullptr && element->IsEnabled() && element->ignoreLayout;
    return object.IsActiveSelf() && !ignored ? object.GetRectTransform() : nullptr;
}

int LayoutGroup::MemberCount() const {
    int count = 0;
    ForEachMember([&](RectTransform&) { ++count; });
    return count;
}

float LayoutGroup::TotalPadding(int axis) const {
    return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform().Size()[axis] - TotalPadding(axis);
}

float LayoutGroup::AlignedStart(int axis, float contentSize, float room) const {
    // The share is the part of the free room that goes before the content: with 300 of room, 100
    // of content and a share of 0.5 it starts at 100. Content larger than the room gives a
    // negative start, so it sticks out by the same shares.
    return (room - contentSize) * LeadingShare(_alignment)[axis];
}

void LayoutGroup::Place(RectTransform& member, int axis, float start, float size) const {
    // Both vectors are read whole and only one axis is changed, so the width and height passes
    // keep each other's results.
    Vec2 sizes = member.SizeDelta();
    Vec2 position = member.AnchoredPosition();
    sizes[axis] = size;
    // Positions point to the pivot, and y grows upwards from the top corner, hence the minus and
    // the 1 - y. With a top padding of 10, a start of 20, a size of 40 and a pivot y of 0.5, y
    // becomes -(10 + 20 + 20) = -50.
    position[axis] = axis == 0 ? _padding.left + start + size * member.Pivot().x
                               : -(_padding.top + start + size * (1 - member.Pivot().y));
    member.SetAnchor({0, 1});
    member.SetSizeDelta(sizes);
    member.SetAnchoredPosition(position);
}

void ListLayout::Describe(TypeBuilder<ListLayout>& type) {
    type.Field("vertical", &ListLayout::SetVertical, &ListLayout::IsVertical)
        .Field("spacing", &ListLayout::SetSpacing, &ListLayout::Spacing)
        .Field("controlWidth", &ListLayout::SetControlWidth, &ListLayout::ControlsWidth)
        .Field("controlHeight", &ListLayout::SetControlHeight, &ListLayout::ControlsHeight)
        .Field("expandWidth", &ListLayout::SetExpandWidth, &ListLayout::ExpandsWidth)
        .Field("expandHeight", &ListLayout::SetExpandHeight, &ListLayout::ExpandsHeight);
}

LayoutSize ListLayout::Measure(int axis) const {
    LayoutSize total;
    // Stays 0 until the first member is counted, so n members get n - 1 gaps. Minimums of 50 and
    // 70 with a spacing of 10 add up to 130.
    float gap = 0;
    ForEachMember([&](const RectTransform& member) {
        const LayoutSize size = MeasureMember(member, axis);
        if (RunsAlong(axis)) {
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
            gap = _spacing;
        } else {
            total = {glm::max(total.min, size.min), glm::max(total.preferred, size.preferred),
                     glm::max(total.flexible, size.flexible)};
        }
    });
    return {total.min + TotalPadding(axis), total.preferred + TotalPadding(axis), total.flexible};
}

LayoutSize ListLayout::MeasureMember(const RectTransform& member, int axis) const {
    LayoutSize size;
    if (_controls[axis]) {
        size = Layout::Measure(member.GetSceneObject(), axis);
    } else {
        // Equal minimum and preferred sizes keep ArrangeAlong from squeezing a member whose size
        // the list doesn't control.
        size.min = size.preferred = OwnSize(member, axis);
    }
    if (_expands[axis]) {
        // Expanding sets a floor for the weight: a member that already asks for 3 keeps 3.
        size.flexible = glm::max(size.flexible, 1.0f);
    }
    return size;
}

void ListLayout::Arrange(int axis) {
    if (RunsAlong(axis)) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

void ListLayout::ArrangeAlong(int axis) {
    const LayoutSize total = Measure(axis);
    const float room = GetRectTransform().Size()[axis];
    const float give = total.preferred - total.min;
    // How far all members get from minimum to preferred. With a minimum of 100, a preferred size
    // of 200 and a room of 150 it is 0.5. When there is nothing to give, 1 avoids a division by
    // zero. Room and totals both include the padding here.
    const float comfort = give > 0 ? Clamp01((room - total.min) / give) : 1;
    const float used = total.min + give * comfort;
    const bool sharesRoom = total.flexible > 0 && room > used;
    // Room beyond the preferred sizes is split by weight: 100 spare over a total of 4 is 25 a
    // unit, so a member of weight 3 gains 75.
    const float share = sharesRoom ? (room - used) / total.flexible : 0;

    // Shared room leaves nothing over to align. Otherwise the padding within both arguments
    // cancels out.
    float start = sharesRoom ? 0 : AlignedStart(axis, used, room);
    ForEachMember([&](RectTransform& member) {
        const LayoutSize wish = MeasureMember(member, axis);
        const float cell = Lerp(wish.min, wish.preferred, comfort) + wish.flexible * share;
        // An uncontrolled member keeps its size and is merely aligned within its cell, while the
        // next start moves on by the whole cell.
        const float size = _controls[axis] ? cell : wish.preferred;
        Place(member, axis, start + AlignedStart(axis, size, cell), size);
        start += cell + _spacing;
    });
}

void ListLayout::ArrangeAcross(int axis) {
    const float room = InnerSize(axis);
    ForEachMember([&](RectTransform& member) {
        const LayoutSize wish = MeasureMember(member, axis);
        const bool stretches = _controls[axis] && wish.flexible > 0;
        // The minimum wins over the room: with 100 of room and a preferred 150, a minimum of 20
        // gives 100, but one of 120 gives 120 and overflows. An uncontrolled member always ends up
        // at its own size.
        const float size = glm::max(wish.min, stretches ? room : glm::min(room, wish.preferred));
        Place(member, axis, AlignedStart(axis, size, room), size);
    });
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    // A cell has a size of 0 or more; the grid lays its cells out in rows or columns of that count.
    type.Field("cellSize", &GridLayout::SetCellSize, &GridLayout::CellSize, AtLeast(0))
        .Field("spacing", &GridLayout::SetSpacing, &GridLayout::Spacing)
        .Field("constraint", &GridLayout::SetConstraint, &GridLayout::Constraint)
        .Field("constraintCount", &GridLayout::SetConstraintCount, &GridLayout::ConstraintCount,
               AtLeast(1))
        .Field("vertical", &GridLayout::SetVertical, &GridLayout::IsVertical);
}

void GridLayout::SetConstraintCount(int count) {
    // Checked before the change, so a refused count leaves the grid as it was.
    if (count < 1) {
        throw std::invalid_argument("a grid needs at least one row or column");
    }
    Change(_constraintCount, count);
}

LayoutSize GridLayout::Measure(int axis) const {
    const int cells = Shape()[axis];
    // A flexible grid could shrink to a single cell along the limited axis, so that is its minimum
    // there; without members it stays at 0 cells.
    const bool canWrap = _constraint == GridConstraint::Flexible && axis == LimitedAxis();
    return {TotalPadding(axis) + Span(axis, canWrap ? glm::min(cells, 1) : cells),
            TotalPadding(axis) + Span(axis, cells)};
}

void GridLayout::Arrange(int axis) {
    const glm::ivec2 shape = Shape();
    const int fillAxis = _vertical ? 1 : 0;
    const float start = AlignedStart(axis, Span(axis, shape[axis]), InnerSize(axis));
    int index = 0;
    ForEachMember([&](RectTransform& member) {
        // Along the fill axis the index wraps, and across it each full line moves on by one. In a
        // shape of 3 columns by 2 rows, index 4 lands in column 1, row 1 when rows are filled
        // first, and in column 2, row 0 when columns are. The divisor is at least 1 whenever there
        // is a member to visit.
        const int cell = axis == fillAxis ? index % shape[fillAxis] : index / shape[fillAxis];
        Place(member, axis, start + cell * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++index;
    });
}

int GridLayout::LimitedAxis() const {
    // A flexible grid wraps along the direction it fills; a fixed count picks its axis whatever
    // the fill direction.
    const bool rows = _constraint == GridConstraint::Flexible
                          ? _vertical
                          : _constraint == GridConstraint::FixedRowCount;
    return rows ? 1 : 0;
}

glm::ivec2 GridLayout::Shape() const {
    constexpr float RoundingSlack = 0.01f;
    const int count = MemberCount();
    const int axis = LimitedAxis();
    int limit = _constraintCount;
    if (_constraint == GridConstraint::Flexible) {
        const float stride = _cellSize[axis] + _spacing[axis];
        // One spacing is added because the last cell needs none after it: 320 of room with cells
        // of 100 and a spacing of 10 gives 330 / 110 = 3. The slack keeps a rounding error from
        // losing that third cell.
        const float room = InnerSize(axis) + _spacing[axis] + RoundingSlack;
        limit = stride > 0 ? static_cast<int>(room / stride) : count;
    }
    // Even when no cell fits, a line holds one, which also keeps the division below valid.
    limit = glm::max(limit, 1);
    glm::ivec2 shape;
    shape[axis] = glm::min(limit, count);
    shape[1 - axis] = DivideRoundingUp(count, limit);
    return shape;
}

int GridLayout::Capacity() const {
    constexpr float RoundingSlack = 0.01f;
    int cells = 1;
    for (const int axis : {0, 1}) {
        const float stride = _cellSize[axis] + _spacing[axis];
        const float room = InnerSize(axis) + _spacing[axis] + RoundingSlack;
        int fits = stride > 0 ? static_cast<int>(room / stride) : 0;
        if (_constraint != GridConstraint::Flexible && axis == LimitedAxis()) {
            fits = glm::min(fits, _constraintCount);
        }
        // Unlike Shape, this allows 0 when not even one cell fits. Clamping each axis keeps two
        // negative counts from multiplying into a positive one.
        cells *= glm::max(fits, 0);
    }
    return cells;
}

float GridLayout::Span(int axis, int cells) const {
    // The clamp makes 0 cells span 0 instead of minus one spacing.
    return cells * _cellSize[axis] + glm::max(cells - 1, 0) * _spacing[axis];
}

} // namespace engine
