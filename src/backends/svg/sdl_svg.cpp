/*
 * Turns SVG text into an RGBA bitmap: SDL_image draws it onto a surface, whose pixels are then
 * converted into the bitmap's own buffer.
 */
#include "backends/svg/sdl_svg.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace backends {

engine::Bitmap SdlSvg::Rasterise(std::string_view svg, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    // A height of 0 lets SDL_image work it out from `width`, which keeps the proportions.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        source ? IMG_LoadSizedSVG_RW(source.get(), width, 0) : nullptr, SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    engine::Bitmap bitmap{surface->w, surface->h};
    // Rows are packed without padding, unlike the surface's, which may be.
    const int pitch = bitmap.width * engine::Bitmap::Channels;
    bitmap.pixels.resize(pitch * bitmap.height);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                          pitch) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    return bitmap;
}

} // namespace backends
