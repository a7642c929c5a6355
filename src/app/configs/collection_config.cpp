#include "app/configs/collection_config.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/sprite.h"

namespace Pennick::Brindle::Configs {

void SkinItemConfig::Describe(engine::TypeBuilder<SkinItemConfig>& type) {
    type.RequiredField("preview", &SkinItemConfig::preview)
        .Field("weight", &SkinItemConfig::weight);
}

void SkinItemConfig::Validate() const {
    if (weight < 0) {
        throw engine::FieldError("weight", "must not be negative");
    }
}

void CollectionConfig::Describe(engine::TypeBuilder<CollectionConfig>& type) {
    type.Field("skinItemConfigs", &CollectionConfig::skinItemConfigs)
        .Field("skinPrices", &CollectionConfig::skinPrices);
}

void CollectionConfig::Validate() {
    if (skinPrices.empty()) {
        throw engine::FieldError("skinPrices", "needs at least one price");
    }
    if (std::ranges::none_of(skinItemConfigs, [](const auto& skin) { return skin.weight > 0; })) {
        throw engine::FieldError("skinItemConfigs", "needs a skin with a positive weight");
    }
}

int CollectionConfig::GetSkinItemPrice(int unlockedSkinItemsNumber) const {
    const int last = static_cast<int>(skinPrices.size()) - 1;
    return skinPrices.at(std::min(unlockedSkinItemsNumber, last));
}

} // namespace Pennick::Brindle::Configs
