/*
 * Turns a press of the Escape key into an event, unless processing is switched off.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/reactive/event.h"
#include "engine/scene/behaviour.h"

namespace Pennick::Gui {

/// Watches the device's back key.
class BackButtonListener : public engine::Behaviour {
    ENGINE_TYPE(BackButtonListener, engine::Behaviour)

public:
    engine::Event<> OnBackButton;
    // A press made while this is set is dropped, not kept for later.
    bool DisableProcessing = false;

private:
    void OnFrame() override {
        if (!DisableProcessing && engine::Input::WentDown(engine::Key::Escape)) {
            OnBackButton();
        }
    }
};

} // namespace Pennick::Gui
