#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture that shaders can read, filtered bilinearly and without mipmaps. Make one with
/// std::make_shared; what it holds on the GPU goes when it does.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }

protected:
    /// Throws std::invalid_argument for a size without pixels.
    Texture(int width, int height);

private:
    int _width;
    int _height;
};

/// A texture that code fills: four bytes to a pixel, red to alpha with the colour already
/// multiplied by alpha, and the row at v = 0 first. It starts transparent.
class PixelTexture final : public Texture {
public:
    static constexpr int BytesPerPixel = 4;

    /// The rows from `first` up to, but not including, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    PixelTexture(int width, int height);

    /// Replaces a block. Throws std::out_of_range unless it fits and `pixels` fills it.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// For the back end: the rows written since it last asked.
    Rows TakeChangedRows() const;

private:
    std::vector<std::uint8_t> _pixels;
    mutable Rows _changed;
};

enum class RenderTextureFormat {
    /// Eight bits for each of red, green, blue and alpha.
    Color,
    /// Depth alone, read as a number from 0 at the near plane to 1 at the far one.
    Depth,
    /// Depth alone, read by comparing with it.
    Shadow,
};

struct RenderTextureSettings {
    int width = 0;
    int height = 0;
    /// 0, 16 or 24.
    int depthBits = 24;
    /// Above 1 for multisampling; limited to what the GPU can do.
    int samples = 1;
    RenderTextureFormat format = RenderTextureFormat::Color;
    std::string name;

    bool operator==(const RenderTextureSettings&) const = default;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(RenderTextureSettings settings)
        : Texture(settings.width, settings.height), _settings(std::move(settings)) {}

    const RenderTextureSettings& Settings() const { return _settings; }

private:
    RenderTextureSettings _settings;
};

} // namespace engine
