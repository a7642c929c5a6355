#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace Pennick::Brindle::Configs {

struct SkinItemConfig {
    static void Describe(engine::TypeBuilder<SkinItemConfig>& type);

    std::shared_ptr<engine::Sprite> preview;
    /// The skin's share of the chance in a purchase; 0 is never drawn.
    int weight = 0;
};

/// One page of the skins collection. It has a price, and a skin that can be drawn.
class CollectionConfig : public engine::Asset {
    ENGINE_TYPE(CollectionConfig, engine::Asset)

public:
    /// As many as the collection screen has cells on a page.
    static constexpr int MostSkins = 9;

    static void Describe(engine::TypeBuilder<CollectionConfig>& type);
    void Validate() override;

    /// The price of the next skin; the last of `skinPrices` serves all later ones.
    int GetSkinItemPrice(int unlockedSkinItemsNumber) const;

    std::vector<SkinItemConfig> skinItemConfigs;
    std::vector<int> skinPrices;
};

} // namespace Pennick::Brindle::Configs
