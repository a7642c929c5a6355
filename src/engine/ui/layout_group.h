#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/layout.h"

namespace engine {

/// Inner margins. In assets: [left, bottom, right, top], or one number for all four.
struct Padding {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};
void ReadValue(const AssetNode& node, Padding& value);

/// Places its active children, from the top left on, and anchors them to that corner.
class LayoutGroup : public LayoutController {
    ENGINE_TYPE(LayoutGroup, LayoutController)

public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { Change(_padding, padding); }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }

    /// What the children need together, with the padding.
    virtual LayoutSize Measure(int axis) const = 0;

    /// The child's rectangle if a group would place it; otherwise null.
    static RectTransform* AsMember(const Transform& child);

protected:
    LayoutGroup() = default;

    template <class Visit>
    void ForEachMember(Visit visit) const {
        for (const Transform* child : GetTransform().Children()) {
            if (RectTransform* member = AsMember(*child)) {
                visit(*member);
            }
        }
    }

    int MemberCount() const;
    float TotalPadding(int axis) const;
    /// The own size less the padding.
    float InnerSize(int axis) const;
    /// How far from the left or the top of `room` content of that size starts.
    float AlignedStart(int axis, float contentSize, float room) const;
    /// `start` is counted from the inner side of the left or top padding.
    void Place(RectTransform& member, int axis, float start, float size) const;

private:
    Padding _padding;
    Alignment _alignment = Alignment::TopLeft;
};

/// A row or a column. At first the children keep their own sizes.
class ListLayout : public LayoutGroup {
    ENGINE_TYPE(ListLayout, LayoutGroup)

public:
    static void Describe(TypeBuilder<ListLayout>& type);

    bool IsVertical() const { return _vertical; }
    void SetVertical(bool vertical) { Change(_vertical, vertical); }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    /// Whether the children get the extent that they ask for, as far as there is room.
    bool ControlsWidth() const { return _controls[0]; }
    void SetControlWidth(bool control) { Change(_controls[0], control); }
    bool ControlsHeight() const { return _controls[1]; }
    void SetControlHeight(bool control) { Change(_controls[1], control); }
    /// Whether every child gets a share of the spare room.
    bool ExpandsWidth() const { return _expands[0]; }
    void SetExpandWidth(bool expand) { Change(_expands[0], expand); }
    bool ExpandsHeight() const { return _expands[1]; }
    void SetExpandHeight(bool expand) { Change(_expands[1], expand); }

    LayoutSize Measure(int axis) const override;

private:
    void Arrange(int axis) override;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    bool RunsAlong(int axis) const { return _vertical == (axis == 1); }
    LayoutSize MeasureMember(const RectTransform& member, int axis) const;

    bool _vertical = false;
    float _spacing = 0;
    bool _controls[2] = {false, false};
    bool _expands[2] = {false, false};
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Cells of one size, filled row by row or column by column.
class GridLayout : public LayoutGroup {
    ENGINE_TYPE(GridLayout, LayoutGroup)

public:
    static void Describe(TypeBuilder<GridLayout>& type);

    const Vec2& CellSize() const { return _cellSize; }
    void SetCellSize(const Vec2& size) { Change(_cellSize, size); }
    const Vec2& Spacing() const { return _spacing; }
    void SetSpacing(const Vec2& spacing) { Change(_spacing, spacing); }
    /// A flexible grid has as many cells to a line as fit.
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { Change(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    /// Throws std::invalid_argument below 1.
    void SetConstraintCount(int count);
    /// Whether columns are filled first.
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool vertical) { Change(_vertical, vertical); }

    LayoutSize Measure(int axis) const override;
    /// How many cells fit within the rect, no more to a line than the constraint allows.
    int Capacity() const;

private:
    void Arrange(int axis) override;
    /// The axis along which the constraint, or else the room, limits the number of cells.
    int LimitedAxis() const;
    /// The columns and the rows that the children take.
    glm::ivec2 Shape() const;
    float Span(int axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    bool _vertical = false;
};

} // namespace engine
