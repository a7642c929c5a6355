/*
 * Hands one registry to the registration functions of ten namespaces in a fixed order, from the
 * engine to the screens. Types that belong to a further namespace become known through this
 * function only when a call for it is added.
 */
#include "game/register_types.h"

#include "app/register_types.h"
#include "ecs/register_types.h"
#include "engine/register_types.h"
#include "framework/register_types.h"
#include "gameplay/register_types.h"
#include "graphics/register_types.h"
#include "gui/register_types.h"
#include "infosystems/register_types.h"
#include "screens/register_types.h"
#include "utilities/register_types.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& types) {
    engine::RegisterTypes(types);
    utilities::RegisterTypes(types);
    ecs::RegisterTypes(types);
    framework::RegisterTypes(types);
    gui::RegisterTypes(types);
    graphics::RegisterTypes(types);
    infosystems::RegisterTypes(types);
    app::RegisterTypes(types);
    gameplay::RegisterTypes(types);
    screens::RegisterTypes(types);
}

} // namespace game
