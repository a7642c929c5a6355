/*
 * Describes the purchasable upgrades and computes an upgrade's value from its level.
 */
#include "app/configs/upgrades_config.h"

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void UpgradesConfig::UpgradeItem::Describe(engine::TypeBuilder<UpgradeItem>& type) {
    type.Field("baseValue", &UpgradeItem::baseValue)
        .Field("upgradeStep", &UpgradeItem::upgradeStep)
        // A price below 0 would pay the player.
        .Field("upgradePrices", &UpgradeItem::upgradePrices, engine::AtLeast(0));
}

void UpgradesConfig::Describe(engine::TypeBuilder<UpgradesConfig>& type) {
    type.Field("upgrades", &UpgradesConfig::upgrades);
}

float UpgradesConfig::GetUpgradedItemValue(int id, int level) const {
    const UpgradeItem& item = upgrades.at(id);
    // Linear in the level: with a base of 2 and a step of 0.5, level 0 gives 2 and level 3 gives 2
    // + 0.5 * 3 = 3.5.
    return item.baseValue + item.upgradeStep * static_cast<float>(level);
}

} // namespace Pennick::Brindle::Configs
