/*
 * Describes and checks one collection page, and prices its skins. The field rules reject single
 * bad values, and Validate then checks what spans several fields or entries: the list sizes,
 * repeated previews and the sum of the weights. GetSkinItemPrice depends on the price list that
 * Validate has found not to be empty.
 */
#include "app/configs/collection_config.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/ui/sprite.h"

namespace Pennick::Brindle::Configs {

void SkinItemConfig::Describe(engine::TypeBuilder<SkinItemConfig>& type) {
    type.RequiredField("preview", &SkinItemConfig::preview)
        // A skin of weight 0 is never drawn; a weight below 0 would spoil the draw.
        .Field("weight", &SkinItemConfig::weight, engine::AtLeast(0));
}

void CollectionConfig::Describe(engine::TypeBuilder<CollectionConfig>& type) {
    type.Field("skinItemConfigs", &CollectionConfig::skinItemConfigs)
        // A price below zero would pay the player for a purchase.
        .Field("skinPrices", &CollectionConfig::skinPrices, engine::AtLeast(0));
}

void CollectionConfig::Validate() {
    // With no prices, GetSkinItemPrice would compute a last index of -1 and its lookup would
    // throw.
    if (skinPrices.empty()) {
        throw engine::FieldError("skinPrices", "needs at least one price");
    }
    constexpr auto most = static_cast<std::size_t>(MostSkins);
    if (skinItemConfigs.size() > most) {
        // The error points at the first skin too many: with 10 skins and room for 9, that is index
        // 9.
        throw engine::FieldError("skinItemConfigs",
                                 fmt::format("holds {} skins; a page has cells for {}",
                                             skinItemConfigs.size(), MostSkins))
            .At(most);
    }
    for (std::size_t i = 0; i < skinItemConfigs.size(); ++i) {
        const auto& preview = skinItemConfigs[i].preview;
        // Finds the first entry with this preview; if that is not entry i itself, entry i is a
        // repeat. For previews A, B, A, the search at i = 2 stops at 0, so entry 2 is reported.
        const auto first = std::ranges::find(skinItemConfigs, preview, &SkinItemConfig::preview);
        if (first != skinItemConfigs.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw engine::FieldError("skinItemConfigs",
                                     fmt::format("shows {} again, which entry {} shows already",
                                                 preview->Path(), first - skinItemConfigs.begin()))
                .At(i);
        }
    }
    // Also true for an empty list, so a page without skins is refused here.
    if (std::ranges::none_of(skinItemConfigs, [](const auto& skin) { return skin.weight > 0; })) {
        throw engine::FieldError("skinItemConfigs", "needs a skin with a positive weight");
    }
    // A purchase draws a whole number below the page's total weight.
    std::int64_t totalWeight = 0;
    // Summed in 64 bits: nine int weights cannot overflow it, whereas an int sum could overflow
    // before the check below.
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

// For prices 100, 200, 300 the last index is 2: a count of 0 gives 100, and a count of 5 is cut to
// 2 and gives 300. A negative count makes at() throw.
int CollectionConfig::GetSkinItemPrice(int unlockedSkinItemsNumber) const {
    const int last = static_cast<int>(skinPrices.size()) - 1;
    return skinPrices.at(std::min(unlockedSkinItemsNumber, last));
}

} // namespace Pennick::Brindle::Configs
