#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/roster.h"
#include "engine/reactive/stream.h"
#include "engine/scene/rect_transform.h"

// Throughout layout, `axis` is 0 for x and 1 for y, and lengths are canvas units.
namespace engine {

/// What an object asks of a layout along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its weight when spare room is shared out.
    float flexible = 0;
};

/// Layouts are brought up to date once a frame, before drawing, wherever something that they
/// depend on has changed: all widths first, then all heights.
namespace Layout {

/// From the object's layout group or graphic, overruled by its LayoutElement.
LayoutSize Measure(const SceneObject& object, int axis);

/// Lays out the object, all below it and the groups that it is part of, also while inactive.
void RebuildNow(Transform& transform);
/// Does the frame's layout work at once, for all canvases. Does nothing while IsUpdating.
void UpdateNow();
bool IsUpdating();
/// Fires at the end of each frame's layout work, and of each UpdateNow.
Stream<> Updates();

} // namespace Layout

/// Overrules what its object asks of a layout. A value that is not given is left as measured.
class LayoutElement : public Component {
    ENGINE_TYPE(LayoutElement, Component)

public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    std::optional<float> minWidth, minHeight;
    std::optional<float> preferredWidth, preferredHeight;
    std::optional<float> flexibleWidth, flexibleHeight;
    /// Keeps the object out of its parent's group.
    bool ignoreLayout = false;
};

/// A component that sizes or places rectangles during layout.
class LayoutController : public Component {
    ENGINE_TYPE(LayoutController, Component)

public:
    void Validate() override;

protected:
    LayoutController() = default;

    virtual void Arrange(int axis) = 0;
    /// Throws std::logic_error on an object with a plain transform.
    RectTransform& GetRectTransform() const;

    /// Sets a member that the arrangement depends on.
    template <class T>
    void Change(T& member, const T& value) {
        member = value;
        _arrangedFor.reset();
    }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class LayoutService;

    /// A digest of the sizes and wishes that the last arrangement left behind.
    std::optional<std::uint64_t> _arrangedFor;
    Seat _seat;
};

/// Gives its own rectangle the size that the object prefers, on the chosen axes.
class ContentFitter : public LayoutController {
    ENGINE_TYPE(ContentFitter, LayoutController)

public:
    static void Describe(TypeBuilder<ContentFitter>& type);

    bool Fits(int axis) const { return _fits[axis]; }
    bool FitsWidth() const { return _fits[0]; }
    void SetFitWidth(bool fit) { Change(_fits[0], fit); }
    bool FitsHeight() const { return _fits[1]; }
    void SetFitHeight(bool fit) { Change(_fits[1], fit); }

private:
    void Arrange(int axis) override;

    bool _fits[2] = {false, false};
};

} // namespace engine
