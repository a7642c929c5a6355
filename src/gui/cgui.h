#pragma once

#include <functional>

#include "engine/reactive/command.h"
#include "engine/reactive/property.h"
#include "framework/contract.h"
#include "gui/i_gui_manager.h"

namespace Pennick::Gui {

/// How the application finds the GUI.
class CGUI : public Tarnwick::Common::Contract<CGUI> {
    ENGINE_TYPE(CGUI, Contract)

public:
    /// A fade replaces the one that is running, whose callback then never runs.
    struct Fade {
        /// Of real time.
        float seconds = 0;
        /// May be empty.
        std::function<void()> callback;
    };

    /// Whether covering the view also blocks input.
    engine::Property<bool> IsFadeEffectBlocking;
    /// Covers the view.
    engine::Command<Fade> DoFadeIn;
    /// Uncovers it.
    engine::Command<Fade> DoFadeOut;
    /// Set before the contract is registered.
    engine::Property<engine::Ref<IGuiManager>> GuiManager;
};

} // namespace Pennick::Gui
