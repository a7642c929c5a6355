#pragma once

#include <optional>

#include "backends/gl/gl_object.h"
#include "engine/render/texture.h"

namespace backends {

/// A texture on the GPU, with the framebuffers of a render texture.
class GlTexture {
public:
    /// Throws std::runtime_error for a render texture that the GPU cannot draw into.
    explicit GlTexture(const engine::Texture& texture);

    /// Binds it to the active unit, with all that has been written to it.
    void BindForReading();
    void BindForDrawing() const;
    /// Makes what has been drawn readable.
    void FinishDrawing() const;

private:
    void MakeTarget(const engine::RenderTextureSettings& settings);

    const engine::PixelTexture* _pixels;
    int _width;
    int _height;
    GlTextureName _texture;
    std::optional<GlFramebuffer> _framebuffer;
    std::optional<GlFramebuffer> _multisampled;
    std::optional<GlRenderbuffer> _colorSamples;
    std::optional<GlRenderbuffer> _depthBuffer;
};

} // namespace backends
