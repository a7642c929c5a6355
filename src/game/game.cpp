/*
 * Fills the runtime's type registry, and only then starts the scene "Boot".
 */
#include "game/game.h"

#include "engine/core/runtime.h"
#include "game/register_types.h"

namespace game {

void Start(engine::Runtime& runtime) {
    RegisterTypes(runtime.Types());
    runtime.Start("Boot");
}

} // namespace game
