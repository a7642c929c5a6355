#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer.h"

namespace engine {

/// What buttons, toggles and scrollbars share. Pointers reach a control through a graphic on its
/// object or below it, also while it is not interactable. An override of a handler or of
/// OnDisabled calls its base. A copy of its object is not pressed, keeps of its events' handlers
/// those that an asset wired, and has no subscriber to its streams yet.
class Control : public Behaviour, public PressHandler, public HoverHandler {
    ENGINE_TYPE(Control, Behaviour)

public:
    static void Describe(TypeBuilder<Control>& type);

    /// The control's own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it is active, enabled and interactable, and no canvas group shuts it off.
    bool AcceptsInput() const;

    bool IsPressed() const { return _pressed; }
    /// Multiplies the graphics on the object and below it, to show it pressed or not interactable.
    Color Tint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    Control() = default;

    void OnDisabled() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    Color _pressedTint{0.9f, 0.9f, 0.9f, 1};
    Color _disabledTint{0.68f, 0.68f, 0.72f, 1};
};

} // namespace engine
