/*
 * Forwards the public drawing calls to the current RenderService, which holds the events, globals,
 * captures and statistics that they reach. Global textures and vectors are kept by name and looked
 * up here. Captures are only queued by the call; their callbacks run later with the finished
 * picture, and a screenshot is a capture whose callback writes a PNG.
 */
#include "engine/render/rendering.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/render/render_service.h"

namespace engine {
namespace {

/// Allocates only for a name that is new.
template <class Map>
auto& EntryOf(Map& map, std::string_view name) {
    // Looks up by the view itself and builds a string only on a miss, where the map adds an empty
    // entry for the caller to assign.
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

} // namespace

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) {
        // With a width of 4, x = 1 and y = 2 give pixel 9, whose four bytes start at index 36.
        // Keep x below the width: at() throws only past the end of the whole buffer.
        const std::size_t pixel = static_cast<std::size_t>(y) * width + x;
        return static_cast<float>(pixels.at(pixel * PixelTexture::BytesPerPixel + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Event<FlatPainter&, const Camera&>& Rendering::WorldOverlay() {
    return RenderService::Current().worldOverlay;
}

Event<FlatPainter&>& Rendering::ScreenOverlay() {
    return RenderService::Current().screenOverlay;
}

void Rendering::SetGlobalTexture(std::string_view name, const std::shared_ptr<Texture>& texture) {
    EntryOf(RenderService::Current().globals.textures, name) = texture;
}

void Rendering::SetGlobalVector(std::string_view name, const Vec4& value) {
    EntryOf(RenderService::Current().globals.vectors, name) = value;
}

std::shared_ptr<Texture> Rendering::GlobalTexture(std::string_view name) {
    return RenderService::Current().globals.FindTexture(name);
}

std::optional<Vec4> Rendering::GlobalVector(std::string_view name) {
    return RenderService::Current().globals.FindVector(name);
}

std::shared_ptr<Texture> ShaderGlobals::FindTexture(std::string_view name) const {
    const auto found = textures.find(name);
    // Null means either that the name was never set or that its texture has since been destroyed.
    return found != textures.end() ? found->second.lock() : nullptr;
}

std::optional<Vec4> ShaderGlobals::FindVector(std::string_view name) const {
    const auto found = vectors.find(name);
    // An empty result keeps a name that was never set apart from one set to zero.
    return found != vectors.end() ? std::optional(found->second) : std::nullopt;
}

void Rendering::CopyToScreen(const RenderTexture& source) {
    RenderService::Current().CopyToScreen(source);
}

void Rendering::CaptureScreen(std::function<void(const Picture&)> receive) {
    RenderService::Current().captures.push_back(std::move(receive));
}

void Rendering::SaveScreenshot(std::string fileName, std::function<void(bool saved)> done) {
    // The callback outlives this call, so it owns the file name and `done`.
    CaptureScreen([name = std::move(fileName), report = std::move(done)](const Picture& picture) {
        auto* const backend = Runtime::Current().Backend<RenderBackend>();
        // `done` is called in every case, with false when there is no back end, so it must not be
        // empty.
        report(backend != nullptr && backend->WritePng(picture, name));
    });
}

void Rendering::SetEnabled(bool enabled) {
    RenderService::Current().enabled = enabled;
}

DrawStatistics Rendering::LastStatistics() {
    return RenderService::Current().statistics;
}

} // namespace engine
