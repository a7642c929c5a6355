#pragma once

#include <string>

#include "engine/render/rendering.h"

namespace backends {

/// Writes the picture without its alpha; false when that fails.
bool WritePng(const engine::Picture& picture, const std::string& fileName);

} // namespace backends
