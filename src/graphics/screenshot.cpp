/*
 * Polls two keys each frame: one toggles the time scale between 0 and 1, the other saves the
 * screen under a name built from a counter, the screen's size and the time.
 */
#include "graphics/screenshot.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/services/screen.h"
#include "framework/utils.h"

void Screenshot::OnFrame() {
    if (engine::Input::WentDown(engine::Key::Space)) {
        _paused = !_paused;
        engine::Time::SetScale(_paused ? 0 : 1);
    }
    if (engine::Input::WentDown(engine::Key::Return)) {
        Save();
    }
}

void Screenshot::Save() {
    const std::string name =
        fmt::format("Screen{}_{}x{}_{}.png", ++_counter, engine::Screen::Width(),
                    engine::Screen::Height(), Tarnwick::Common::Misc::Utils::Time::SecondsNow());
    // The callback holds its own copy of the name, since it may run after Save has returned.
    engine::Rendering::SaveScreenshot(name, [name](bool saved) {
        if (saved) {
            engine::Log::Info("Screenshot " + name + " saved.");
        } else {
            engine::Log::Error("Screenshot " + name + " could not be saved.");
        }
    });
}
