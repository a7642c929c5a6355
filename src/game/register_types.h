#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes all of the game's types known to assets and to the start hooks.
void RegisterTypes(engine::TypeRegistry& types);

} // namespace game
