#pragma once

#include <memory>

#include "check_content/level_rules.h"

namespace engine {
class AssetSource;
}

namespace content {

/// Everything that is wrong with a set of assets, without playing: every file that the game can
/// load is loaded, every level is held to the rules of docs/content.md, and the game is started on
/// a simulated clock until every manager of the main scene has registered, and then made to load
/// every level. Each mistake is one line that begins with the file, and with the line and the place
/// in it where they are known.
Mistakes CheckContent(const std::shared_ptr<const engine::AssetSource>& assets);

} // namespace content
