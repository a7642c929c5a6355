/*
 * Asks the renderer for one screenshot per name and logs a failed write.
 */
#include "playtest/photographer.h"

#include "engine/core/log.h"
#include "engine/render/rendering.h"

namespace playtest {

void Photographer::Take(const std::string& name) {
    // The name is marked before the write finishes, so a failed picture is not tried again.
    if (!IsAtWork() || !_taken.insert(name).second) {
        return;
    }
    const std::string file = _folder + "/" + name + ".png";
    engine::Rendering::SaveScreenshot(file, [file](bool saved) {
        if (!saved) {
            engine::Log::Error("cannot write " + file);
        }
    });
}

} // namespace playtest
