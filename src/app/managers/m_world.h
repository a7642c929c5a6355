#pragma once

#include <exception>
#include <memory>

#include "app/level_data.h"
#include "app/managers/app_manager.h"
#include "engine/reactive/command.h"
#include "engine/reactive/property.h"

namespace Pennick::Brindle::Configs {
class CoreConfig;
class LevelsConfig;
} // namespace Pennick::Brindle::Configs

namespace engine {
class Template;
}

namespace Pennick::Brindle::AppManagers {

class MData;

/// Places the level that the saved level number stands for. There is one level at a time.
class MWorld : public Manager<MWorld> {
    ENGINE_TYPE(MWorld, Manager<MWorld>)

public:
    /// Destroys the current level and places a fresh one in a later frame. Of loads that overlap,
    /// only the last places its level, and all end as it ends, with its error if it fails. Throws
    /// engine::AssetError when the template is missing, broken, or has no LevelData at its root.
    engine::Task<> LoadLevel();

    /// The template index, from 0, for a saved level; the random rules draw anew at every call.
    /// Throws std::out_of_range for a negative level.
    int GetLevel(int levelIndex);

    /// Refuses a level that cannot be played with the run speed of `core`, at the line of the
    /// level that is at fault: one without a LevelData at its root, or one that places its finish
    /// so thin that the longest frame carries the crowd across its line. A finish that its own
    /// template makes too thin for the speed is the speed's fault, and the speed is refused.
    /// Throws engine::AssetError.
    static void RefuseUnplayable(const engine::Template& level, const Configs::CoreConfig& core);

    /// Set by every load. False from the level's destruction to the end of the next load.
    engine::Property<engine::Ref<DataContainers::LevelData>> CurrentLevel;
    /// True from the end of a load until the level is launched or cleared.
    engine::Property<bool> LevelLoaded;
    /// At every load, once the old level is cleared.
    engine::Command<> LevelReloading;

private:
    engine::Task<> ManagerInitialization() override;
    /// Returns early, having placed nothing, when a later load has begun meanwhile.
    engine::Task<> PlaceLevel(int load);
    engine::Task<> ClearLevel();
    /// The place for work on a level that has just been placed.
    engine::Task<> FillLevel();

    engine::Ref<MData> _data;
    std::shared_ptr<Configs::LevelsConfig> _levelsConfig;
    std::shared_ptr<Configs::CoreConfig> _coreConfig;
    engine::Ref<DataContainers::LevelData> _currentLevelObject;
    int _loadCount = 0;
    /// The number of the last load that ended while no later one had begun, and what it threw.
    engine::Property<int> _lastEndedLoad;
    std::exception_ptr _lastFailure;
};

} // namespace Pennick::Brindle::AppManagers
