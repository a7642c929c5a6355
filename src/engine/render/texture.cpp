/*
 * Checks the size of textures and queues blocks of pixels for the back end.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Texture::Texture(int width, int height) : _width(width), _height(height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("a texture needs at least one pixel");
    }
}

void PixelTexture::Write(Block block) {
    const auto& [x, y, width, height, pixels] = block;
    // Negative numbers are ruled out first, as they would turn huge in the std::size_t product. A
    // 2 by 3 block needs 24 bytes.
    if (std::min({x, y, width, height}) < 0 || x + width > Width() || y + height > Height() ||
        pixels.size() != std::size_t{BytesPerPixel} * width * height) {
        throw std::out_of_range("the block does not fit the texture");
    }
    _writes.push_back(std::move(block));
}

} // namespace engine
