#pragma once

#include <string>
#include <vector>

#include "check_content/level_rules.h"

namespace engine {
class AssetSource;
} // namespace engine

namespace content {

/// Each id that an entry of a colour scheme names, in `schemes`, is carried by an object of the
/// game that takes that kind of entry, in a scene or a template among `files`: an id that nothing
/// carries leaves what was meant to take the scheme as the last scheme left it.
void CheckSchemeIds(const engine::AssetSource& assets, const std::vector<std::string>& files,
                    const std::vector<std::string>& schemes, Mistakes& found);

} // namespace content
