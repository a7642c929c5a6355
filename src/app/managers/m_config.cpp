#include "app/managers/m_config.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Pennick::Brindle::AppManagers {

void MConfig::Describe(engine::TypeBuilder<MConfig>& type) {
    type.Field("devConfig", &MConfig::_devConfig)
        .Field("coreConfig", &MConfig::_coreConfig)
        .Field("levelsConfig", &MConfig::_levelsConfig)
        .Field("upgradesConfig", &MConfig::_upgradesConfig)
        .Field("collectionPages", &MConfig::_collectionPages);
}

void MConfig::Validate() {
    if (_collectionPages && std::ranges::count(*_collectionPages, nullptr) > 0) {
        throw engine::FieldError("collectionPages", "holds an entry that names no page");
    }
}

engine::Task<> MConfig::ManagerInitialization() {
    bool complete = true;
    const auto require = [&](bool stated, const std::string& name) {
        if (!stated) {
            LogError(name + " is not stated");
            complete = false;
        }
    };
    require(_devConfig != nullptr, "DevConfig");
    require(_coreConfig != nullptr, "CoreConfig");
    require(_levelsConfig != nullptr, "LevelsConfig");
    require(_upgradesConfig != nullptr, "UpgradesConfig");
    require(_collectionPages.has_value(), "CollectionPages");
    if (!complete) {
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
    }
    co_return;
}

} // namespace Pennick::Brindle::AppManagers
