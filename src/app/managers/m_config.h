/*
 * Gives the rest of the app shared read access to the dev, core, levels, upgrades and collection
 * configuration. Other managers obtain it with Managers::ResolveAsync and then read through the
 * accessors, as MData does to size its lists. The accessors only return what is already held, so
 * they load nothing and never wait.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/configs/collection_config.h"
#include "app/configs/core_config.h"
#include "app/configs/dev_config.h"
#include "app/configs/levels_config.h"
#include "app/configs/upgrades_config.h"
#include "app/managers/app_manager.h"

namespace Pennick::Brindle::AppManagers {

/// Holds the main configuration assets. It registers only when all of them are there.
class MConfig : public Manager<MConfig> {
    ENGINE_TYPE(MConfig, Manager<MConfig>)

public:
    using Pages = std::vector<std::shared_ptr<Configs::CollectionConfig>>;

    static void Describe(engine::TypeBuilder<MConfig>& type);
    void Validate() override;

    const std::shared_ptr<Configs::DevConfig>& Dev() const { return _devConfig; }
    const std::shared_ptr<Configs::CoreConfig>& Core() const { return _coreConfig; }
    const std::shared_ptr<Configs::LevelsConfig>& Levels() const { return _levelsConfig; }
    const std::shared_ptr<Configs::UpgradesConfig>& Upgrades() const { return _upgradesConfig; }
    // Throws std::bad_optional_access while the pages have not been set. A list that is set but
    // empty is a valid answer, and MData then builds no skin entries from it.
    const Pages& CollectionPages() const { return _collectionPages.value(); }

private:
    engine::Task<> ManagerInitialization() override;

    std::shared_ptr<Configs::DevConfig> _devConfig;
    std::shared_ptr<Configs::CoreConfig> _coreConfig;
    std::shared_ptr<Configs::LevelsConfig> _levelsConfig;
    std::shared_ptr<Configs::UpgradesConfig> _upgradesConfig;
    std::optional<Pages> _collectionPages;
};

} // namespace Pennick::Brindle::AppManagers
