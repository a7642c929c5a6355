#pragma once

#include <memory>

#include "engine/render/render_backend.h"

namespace backends {

/// Draws with the OpenGL ES 3 context that is current, which must outlive the result. The screen
/// is that context's default framebuffer.
std::shared_ptr<engine::RenderBackend> MakeGlRenderer();

} // namespace backends
