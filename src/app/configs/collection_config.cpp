#include "app/configs/collection_config.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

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
    // A purchase draws a whole number below the page's total weight.
    std::int64_t totalWeight = 0;
    for (const SkinItemConfig& skin : skinItemConfigs) {
        totalWeight += skin.weight;
    }
    if (totalWeight > std::numeric_limits<int>::max()) {
        throw engine::FieldError("skinItemConfigs",
                                 fmt::format("holds weights that add up to {}, beyond the {} that "
                                             "a draw can reach",
                                             totalWeight, std::numeric_limits<int>::max()));
    }
}

int CollectionConfig::GetSkinItemPrice(int unlockedSkinItemsNumber) const {
    const int last = static_cast<int>(skinPrices.size()) - 1;
    return skinPrices.at(std::min(unlockedSkinItemsNumber, last));
}

} // namespace Pennick::Brindle::Configs
