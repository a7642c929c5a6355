#pragma once

#include "engine/reactive/event.h"
#include "engine/reactive/property.h"
#include "engine/ui/control.h"

namespace engine {

/// A switch that each click flips. It shows its state by activating one of two objects.
class Toggle : public Control {
    ENGINE_TYPE(Toggle, Control)

public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _isOn.Value(); }
    /// Notifies only on a change.
    void SetOn(bool on);

    /// The present state, then every change.
    Stream<bool> Values() const { return _isOn.AsStream(); }
    Event<bool> OnValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void ShowState(bool on);

    Property<bool> _isOn;
    Ref<SceneObject> _onView;
    Ref<SceneObject> _offView;
};

} // namespace engine
