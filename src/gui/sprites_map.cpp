/*
 * Looks sprites up by key in an authored list, one entry after the other.
 */
#include "gui/sprites_map.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/sprite.h"
#include "utilities/pennick_log.h"

namespace Pennick::UI {

void SpriteData::Describe(engine::TypeBuilder<SpriteData>& type) {
    type.RequiredField("Id", &SpriteData::Id).Field("Sprite", &SpriteData::Sprite);
}

void SpritesMap::Describe(engine::TypeBuilder<SpritesMap>& type) {
    type.Field("spritesMap", &SpritesMap::_spritesMap).Field("foldout", &SpritesMap::_foldout);
}

std::shared_ptr<engine::Sprite> SpritesMap::GetSprite(std::string_view id) const {
    const auto entry = std::ranges::find(_spritesMap, id, &SpriteData::Id);
    // Only a missing key is logged. An entry without a sprite gives null silently, so callers must
    // expect null in both cases, and the log tells them apart.
    if (entry == _spritesMap.end()) {
        Utils::PennickLog::LogWarningFormat("No sprite with key: {0}", id);
        return nullptr;
    }
    return entry->Sprite;
}

} // namespace Pennick::UI
