/*
 * Copies a picture into an RGB surface, turning it upside down on the way, and has SDL_image save
 * that as a PNG.
 */
#include "backends/sdl/png.h"

#include <memory>

#include <SDL_image.h>

#include "engine/render/texture.h"

namespace backends {

bool WritePng(const engine::Picture& picture, const std::string& fileName) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 0, SDL_PIXELFORMAT_RGB24),
        &SDL_FreeSurface);
    if (!surface) {
        return false;
    }
    const int rowBytes = picture.width * engine::PixelTexture::BytesPerPixel;
    for (std::ptrdiff_t row = 0; row < picture.height; ++row) {
        auto* const upsideDown =
            static_cast<Uint8*>(surface->pixels) + (picture.height - 1 - row) * surface->pitch;
        SDL_ConvertPixels(picture.width, 1, SDL_PIXELFORMAT_RGBA32, &picture.pixels[row * rowBytes],
                          rowBytes, SDL_PIXELFORMAT_RGB24, upsideDown, surface->pitch);
    }
    return IMG_SavePNG(surface.get(), fileName.c_str()) == 0;
}

} // namespace backends
