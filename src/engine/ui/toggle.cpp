/*
 * Keeps the switch's state in a property and shows it by turning one view on and the other off.
 */
#include "engine/ui/toggle.h"

#include "engine/assets/fields.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::_isOn)
        .Field("onView", &Toggle::_onView)
        .Field("offView", &Toggle::_offView)
        .Field("onValueChanged", &Toggle::OnValueChanged);
}

void Toggle::SetOn(bool on) {
    if (on != IsOn()) {
        // The views change first, so that whoever hears of the change finds them right.
        ShowState(on);
        _isOn = on;
        OnValueChanged(on);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) {
        SetOn(!IsOn());
    }
}

void Toggle::OnEnabled() {
    // A state set through the isOn field has not passed through SetOn().
    ShowState(IsOn());
}

void Toggle::ShowState(bool on) {
    if (_onView) {
        _onView->SetActive(on);
    }
    if (_offView) {
        _offView->SetActive(!on);
    }
}

} // namespace engine
