/*
 * Measures what objects ask of a layout and connects layout components to the run's LayoutService.
 * A controller joins the service when enabled and leaves when disabled; in between, its Arrange
 * does the sizing one axis at a time. ContentFitter shows the usual path: it measures its own
 * object and writes the preferred size to the rectangle.
 */
#include "engine/ui/layout.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_service.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_service.h"

namespace engine {

LayoutSize Layout::Measure(const SceneObject& object, int axis) {
    LayoutSize size;
    // An enabled group speaks for the object even if there is a graphic too; a disabled one lets
    // the graphic answer. With neither, all sizes stay 0.
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
        size = group->Measure(axis);
    } else if (const auto* graphic = object.GetComponent<Graphic>();
               graphic && graphic->IsEnabled()) {
        size.preferred = graphic->PreferredSize(axis);
    }
    if (const auto* given = object.GetComponent<LayoutElement>(); given && given->IsEnabled()) {
        const bool width = axis == 0;
        // Each value is overruled on its own, so an element can give a minimum and leave the rest
        // as measured.
        size = {(width ? given->minWidth : given->minHeight).value_or(size.min),
                (width ? given->preferredWidth : given->preferredHeight).value_or(size.preferred),
                (width ? given->flexibleWidth : given->flexibleHeight).value_or(size.flexible)};
    }
    // Comes last so that it also covers given values: a minimum of 80 with a preferred 50 yields a
    // preferred 80.
    size.preferred = glm::max(size.preferred, size.min);
    return size;
}

void Layout::RebuildNow(Transform& transform) {
    LayoutService::Rebuild(transform);
}

void Layout::UpdateNow() {
    RunScoped<LayoutService>().Update();
}

bool Layout::IsUpdating() {
    return RunScoped<LayoutService>().IsUpdating();
}

Stream<> Layout::Updates() {
    // That service drives the frame's layout work.
    RunScoped<CanvasService>();
    return RunScoped<LayoutService>().Updates();
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    // Sizes, and shares of the room left over: none of them below 0.
    type.Field("minWidth", &LayoutElement::minWidth, AtLeast(0))
        .Field("minHeight", &LayoutElement::minHeight, AtLeast(0))
        .Field("preferredWidth", &LayoutElement::preferredWidth, AtLeast(0))
        .Field("preferredHeight", &LayoutElement::preferredHeight, AtLeast(0))
        .Field("flexibleWidth", &LayoutElement::flexibleWidth, AtLeast(0))
        .Field("flexibleHeight", &LayoutElement::flexibleHeight, AtLeast(0))
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

RectTransform& LayoutController::GetRectTransform() const {
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (rect == nullptr) {
        throw std::logic_error("a layout needs an object with a \"rect\"");
    }
    return *rect;
}

void LayoutController::Validate() {
    GetRectTransform();
}

void LayoutController::OnEnabled() {
    // Sizes may have changed while it was disabled, so the digest from before no longer counts.
    _arrangedFor.reset();
    RunScoped<LayoutService>().Add(*this);
}

void LayoutController::OnDisabled() {
    // Ends the membership that OnEnabled began.
    _seat.Leave();
}

void ContentFitter::Describe(TypeBuilder<ContentFitter>& type) {
    type.Field("fitWidth", &ContentFitter::SetFitWidth, &ContentFitter::FitsWidth)
        .Field("fitHeight", &ContentFitter::SetFitHeight, &ContentFitter::FitsHeight);
}

void ContentFitter::Arrange(int axis) {
    if (_fits[axis]) {
        // Starts from the current size, so the other axis keeps its extent. As widths are laid out
        // before heights, a height is measured with the fitted width already in place.
        Vec2 size = GetRectTransform().Size();
        size[axis] = Layout::Measure(GetSceneObject(), axis).preferred;
        GetRectTransform().SetSize(size);
    }
}

} // namespace engine
