#include <algorithm>
#include <memory>

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "fuzz/fuzzing.h"
#include "game/register_types.h"

namespace fuzz {
namespace {

/// The shipped assets with one file in place of its namesake.
class AssetsWithFile final : public ShippedAssets {
public:
    explicit AssetsWithFile(engine::AssetFile file) : _file(std::move(file)) {}

    std::optional<std::string> Read(const std::string& fileName) const override {
        return fileName == _file.name ? _file.bytes : ShippedAssets::Read(fileName);
    }

private:
    engine::AssetFile _file;
};

/// The file loads, or is refused with an AssetError; any other exception is a fault. A template
/// that loads is also placed, and lives for two frames.
void Load(const engine::AssetFile& file) {
    engine::Runtime runtime({std::make_shared<AssetsWithFile>(file)});
    engine::Log::SetOutputEnabled(false);
    game::RegisterTypes(runtime.Types());
    try {
        const auto asset = engine::AssetLibrary::Current().LoadFile(file.name);
        if (const auto loaded = std::dynamic_pointer_cast<engine::Template>(asset)) {
            loaded->Instantiate();
            runtime.Frame(0.02f);
            runtime.Frame(0.02f);
        }
    } catch (const engine::AssetError&) {
        return;
    }
}

/// An input is a file's name on one line, and then the file.
std::size_t FileStart(const std::uint8_t* data, std::size_t size) {
    return std::min<std::size_t>(std::find(data, data + size, '\n') - data + 1, size);
}

} // namespace
} // namespace fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t start = fuzz::FileStart(data, size);
    if (start > 0) {
        fuzz::Load({{data, data + start - 1}, {data + start, data + size}});
    }
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
    return fuzz::Mutate(data, fuzz::FileStart(data, size), size, maxSize, seed);
}
