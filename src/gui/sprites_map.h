#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace engine {
class Sprite;
} // namespace engine

namespace Pennick::UI {

struct SpriteData {
    static void Describe(engine::TypeBuilder<SpriteData>& type);

    std::string Id;
    /// May be null.
    std::shared_ptr<engine::Sprite> Sprite;
};

/// An authored table of sprites by key, to be a field of a component or an asset.
class SpritesMap {
public:
    static void Describe(engine::TypeBuilder<SpritesMap>& type);

    /// The first entry with exactly that key. Without one it logs a warning and gives null.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view id) const;
    std::shared_ptr<engine::Sprite> operator[](std::string_view key) const {
        return GetSprite(key);
    }

private:
    std::vector<SpriteData> _spritesMap;
    /// Whether an editor shows the table unfolded.
    bool _foldout = false;
};

} // namespace Pennick::UI
