/*
 * Gives an engine texture its storage on the GPU, as an image filled from pixels in memory or as a
 * target to draw into. Pixels are uploaded late, when the texture is next bound for reading. A
 * target is bound, drawn into and then finished, in that order; with multisampling the drawing
 * goes to separate buffers, and finishing copies the result into the texture that shaders read.
 */
#include "backends/gl/gl_texture.h"

#include <stdexcept>

namespace backends {

using engine::RenderTextureFormat;

namespace {

GLenum DepthFormat(int bits) {
    return bits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
}

/// Leaves the bindings as they were, since a texture may first be needed in the middle of a pass.
class FramebufferKeeper {
public:
    FramebufferKeeper() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_bound); }
    ~FramebufferKeeper() { glBindFramebuffer(GL_FRAMEBUFFER, _bound); }

private:
    GLint _bound = 0;
};

} // namespace

GlTexture::GlTexture(const engine::Texture& texture)
    : _pixels(dynamic_cast<const engine::PixelTexture*>(&texture)),
      _width(texture.Width()),
      _height(texture.Height()) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The magnifying filter is GL_LINEAR by default, so only this one has to be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (_pixels != nullptr) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _width, _height);
    } else {
        // The cast to a reference throws std::bad_cast for a texture of neither kind.
        MakeTarget(dynamic_cast<const engine::RenderTexture&>(texture).Settings());
    }
}

void GlTexture::MakeTarget(const engine::RenderTextureSettings& settings) {
    // Its destructor also runs when the check at the end throws.
    const FramebufferKeeper keeper;
    const bool hasColor = settings.format == RenderTextureFormat::Color;
    glTexStorage2D(GL_TEXTURE_2D, 1, hasColor ? GL_RGBA8 : DepthFormat(settings.depthBits), _width,
                   _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, hasColor ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT,
                           GL_TEXTURE_2D, _texture, 0);

    // The linear filter stays, so the GPU may blend the results of several depth comparisons into
    // a softer edge.
    if (settings.format == RenderTextureFormat::Shadow) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (settings.format == RenderTextureFormat::Depth) {
        // A depth texture read without comparison is incomplete in OpenGL ES 3 unless both filters
        // are GL_NEAREST.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    } else {
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        // Asking for 8 where the GPU allows 4 gives 4. A setting of 1 or less becomes 0, which
        // asks for plain storage.
        const int samples = settings.samples > 1 ? std::min(settings.samples, mostSamples) : 0;
        // Attaches to whichever framebuffer is bound at the time, so the depth buffer joins the
        // multisampled one if that was made. Both buffers take the same `samples`, as attachments
        // with different counts are not complete.
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        if (samples > 0) {
            glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.emplace());
            attach(_colorSamples.emplace(), GL_RGBA8, GL_COLOR_ATTACHMENT0);
        }
        if (settings.depthBits > 0) {
            attach(_depthBuffer.emplace(), DepthFormat(settings.depthBits), GL_DEPTH_ATTACHMENT);
        }
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the GPU cannot draw into the texture \"" + settings.name + "\"");
    }
}

void GlTexture::BindForReading() {
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_pixels != nullptr) {
        for (const auto& [x, y, width, height, pixels] : _pixels->TakeWrites()) {
            // Writes to the bound texture, so the binding above comes first. At four bytes a
            // pixel, rows need no padding under the default alignment of 4: three pixels take 12
            // bytes.
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data());
        }
    }
}

void GlTexture::BindForDrawing() const {
    // A texture of pixels has no framebuffer, so `value()` throws std::bad_optional_access for it.
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? *_multisampled : _framebuffer.value());
    // The viewport does not belong to a framebuffer and has to be set with each change of target.
    glViewport(0, 0, _width, _height);
}

void GlTexture::FinishDrawing() const {
    if (_multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, *_multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.value());
        // Averages the samples into the texture. OpenGL ES 3 wants equal rectangles and formats
        // for this, and both sides are GL_RGBA8. Depth is not copied, and without multisampling
        // the drawing is in the texture already.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
}

} // namespace backends
