#pragma once

#include <functional>
#include <memory>

#include "check_content/level_rules.h"

namespace engine {
class AssetSource;
class Runtime;
} // namespace engine

namespace content {

/// Everything that is wrong with a set of assets, without playing: every file that the game can
/// load is loaded, every level is held to the rules of docs/content.md, and the game is started on
/// a simulated clock until every manager of the main scene has registered, and then made to load
/// every level. Each mistake is one line that begins with the file, and with the line and the place
/// in it where they are known. `plugInDrawing`, which may be empty, gives the run that loads the
/// files back ends that draw, so that the shader of every material is compiled too. `checkpoint`,
/// which may be empty, is called between any two steps, files or frames; what it throws ends the
/// check.
Mistakes CheckContent(const std::shared_ptr<const engine::AssetSource>& assets,
                      const std::function<void(engine::Runtime&)>& plugInDrawing = {},
                      const std::function<void()>& checkpoint = {});

} // namespace content
