/*
 * Keeps the pressed state of a control and derives its tint from it. Whether a press counts is
 * decided by AcceptsInput, which also asks the groups above.
 */
#include "engine/ui/control.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Field("interactable", &Control::SetInteractable, &Control::IsInteractable)
        .Field("pressedTint", &Control::_pressedTint)
        .Field("disabledTint", &Control::_disabledTint);
}

bool Control::AcceptsInput() const {
    // Starts at the control's own object. One enabled group that is not interactable is enough to
    // refuse, whatever the groups inside it say.
    for (const SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return _interactable && IsActiveAndEnabled();
}

Color Control::Tint() const {
    // Groups do not count here, or every short input lock would make all buttons blink.
    if (!_interactable) {
        return _disabledTint;
    }
    return _pressed ? _pressedTint : Color::White();
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = AcceptsInput();
}

void Control::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Control::OnDisabled() {
    // Otherwise a control disabled while held could come back looking pressed.
    _pressed = false;
}

} // namespace engine
