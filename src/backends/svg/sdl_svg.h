#pragma once

#include "engine/ui/svg_backend.h"

namespace backends {

/// Draws SVG with SDL_image, which knows shapes, strokes and gradients but no text, filters or
/// clipping. It needs no window.
class SdlSvg final : public engine::SvgBackend {
public:
    engine::Bitmap Rasterise(std::string_view svg, int width) override;
};

} // namespace backends
