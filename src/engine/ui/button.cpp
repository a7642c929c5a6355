/*
 * Passes a pointer click on to two sets of listeners while the control accepts input.
 */
#include "engine/ui/button.h"

#include "engine/assets/fields.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::OnClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked once, so Execute still runs if a handler of OnClick locks the button.
    if (AcceptsInput()) {
        OnClick();
        _clicks.Execute();
    }
}

} // namespace engine
