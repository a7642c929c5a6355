#pragma once

namespace engine {
class Runtime;
}

namespace game {

/// Registers the game's types and starts its boot scene, in a run whose back ends are plugged in.
/// Throws engine::AssetError when that scene is broken.
void Start(engine::Runtime& runtime);

} // namespace game
