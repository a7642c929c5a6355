#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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

/// A texture that code fills block by block. The pixels live on the GPU only, and those that
/// nobody has written are undefined.
class PixelTexture final : public Texture {
public:
    static constexpr int BytesPerPixel = 4;

    struct Block {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        /// Red to alpha, the colour already multiplied by alpha; the row at the lowest v first.
        std::vector<std::uint8_t> pixels;
    };

    PixelTexture(int width, int height) : Texture(width, height) {}

    /// Throws std::out_of_range unless the block fits and its pixels fill it.
    void Write(Block block);
    /// For the back end: what has been written since it last asked.
    std::vector<Block> TakeWrites() const { return std::exchange(_writes, {}); }

private:
    mutable std::vector<Block> _writes;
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
