#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace Pennick::Brindle::Configs {

/// The upgrades that money can buy. An upgrade's id is its index.
class UpgradesConfig : public engine::Asset {
    ENGINE_TYPE(UpgradesConfig, engine::Asset)

public:
    struct UpgradeItem {
        static void Describe(engine::TypeBuilder<UpgradeItem>& type);

        float baseValue = 0;
        float upgradeStep = 0;
        /// Entry k is the price of going from level k to the next; past the last is the maximum.
        std::vector<int> upgradePrices;
    };

    static void Describe(engine::TypeBuilder<UpgradesConfig>& type);

    /// Throws std::out_of_range for an id that names no upgrade.
    float GetUpgradedItemValue(int id, int level) const;

    std::vector<UpgradeItem> upgrades;
};

} // namespace Pennick::Brindle::Configs
