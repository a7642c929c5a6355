/*
 * Waits for the GUI contract in the framework's shared module container and returns it.
 */
#include "app/gui_contract.h"

#include "engine/async/stream_waits.h"
#include "framework/container.h"

namespace Pennick::Brindle {

engine::Task<std::shared_ptr<CGUI>> ResolveGui() {
    co_return co_await Tarnwick::Common::Modules::All().ResolveAsync<CGUI>();
}

} // namespace Pennick::Brindle
