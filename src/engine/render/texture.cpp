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

PixelTexture::PixelTexture(int width, int height)
    : Texture(width, height), _pixels(std::size_t{BytesPerPixel} * width * height) {}

void PixelTexture::Write(int x, int y, int width, int height,
                         std::span<const std::uint8_t> pixels) {
    const std::size_t rowBytes = std::size_t{BytesPerPixel} * width;
    if (std::min({x, y, width, height}) < 0 || x + width > Width() || y + height > Height() ||
        pixels.size() != rowBytes * height) {
        throw std::out_of_range("the block does not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        const std::ptrdiff_t firstPixel = std::ptrdiff_t{y + row} * Width() + x;
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                          _pixels.begin() + firstPixel * BytesPerPixel);
    }
    const bool wasUnchanged = _changed.first == _changed.end;
    _changed = {wasUnchanged ? y : std::min(_changed.first, y), std::max(_changed.end, y + height)};
}

PixelTexture::Rows PixelTexture::TakeChangedRows() const {
    return std::exchange(_changed, {});
}

} // namespace engine
