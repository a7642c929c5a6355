#pragma once

#include "engine/reactive/command.h"
#include "engine/reactive/event.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
    ENGINE_TYPE(Button, Control)

public:
    static void Describe(TypeBuilder<Button>& type);

    /// Raised by a click while the button accepts input.
    Event<> OnClick;
    /// The same clicks, after OnClick's handlers.
    Stream<> Clicks() const { return _clicks.AsStream(); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    Command<> _clicks;
};

} // namespace engine
