#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green, blue and straight alpha, a byte each, from the top row down.
struct Bitmap {
    static constexpr int Channels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns SVG into pixels. Without one, sprites are drawn as plain rectangles.
class SvgBackend {
public:
    virtual ~SvgBackend() = default;

    /// The picture scaled to `width` pixels; its height is rounded up to whole ones. Throws
    /// std::runtime_error for a text that it cannot draw.
    virtual Bitmap Rasterise(std::string_view svg, int width) = 0;
};

} // namespace engine
