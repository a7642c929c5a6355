#include "app/managers/m_world.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "engine/assets/asset_library.h"
#include "engine/async/stream_waits.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "gameplay/components/c_finish.h"

namespace Pennick::Brindle::AppManagers {

using DataContainers::LevelData;

engine::Task<> MWorld::ManagerInitialization() {
    LevelLoaded = false;
    _data = co_await Managers::ResolveAsync<MData>();
    const auto config = co_await Managers::ResolveAsync<MConfig>();
    _levelsConfig = config->Levels();
    _coreConfig = config->Core();
}

engine::Task<> MWorld::LoadLevel() {
    const int load = ++_loadCount;
    std::exception_ptr failure;
    try {
        co_await PlaceLevel(load);
    } catch (...) {
        failure = std::current_exception();
    }
    if (load == _loadCount) {
        _lastFailure = failure;
        _lastEndedLoad = load;
    } else {
        // Its own outcome no longer matters: it ends as the newest load ends, which may already
        // have happened, or may fail.
        co_await engine::FirstValue(
            _lastEndedLoad.Where([this](int ended) { return ended == _loadCount; }));
        failure = _lastFailure;
    }
    // Its own copy: a waiter woken above may already have begun another load.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

engine::Task<> MWorld::PlaceLevel(int load) {
    co_await ClearLevel();
    LevelReloading.Execute();

    const std::string path = "Levels/" + std::to_string(GetLevel(_data->Level.Value()) + 1);
    const auto level = co_await engine::LoadAssetAsync<engine::Template>(path);
    if (load != _loadCount) {
        co_return;
    }
    if (level->Prototype().GetComponent<LevelData>() == nullptr) {
        throw engine::AssetError(path + ".json: a level needs a LevelData at its root");
    }
    for (const auto* finish :
         level->Prototype().GetComponentsInChildren<Glimtrail::Components::CFinish>(
             engine::Include::Inactive)) {
        finish->RefuseRunningPast(*_coreConfig);
    }

    _currentLevelObject = level->Instantiate(_levelsConfig->levelSpawnPosition, engine::Quat())
                              .GetComponent<LevelData>();
    CurrentLevel = _currentLevelObject;
    engine::AssetLibrary::Current().ReleaseUnused();
    co_await FillLevel();
    LevelLoaded = true;
}

int MWorld::GetLevel(int levelIndex) {
    if (levelIndex < 0) {
        LogError("[MWorld] Level index is less than 0!");
        throw std::out_of_range("the level index is less than 0");
    }
    const int count = _levelsConfig->levels;
    if (levelIndex < count) {
        return levelIndex;
    }

    const int first = _levelsConfig->interval.x;
    const int last = _levelsConfig->interval.y;
    switch (_levelsConfig->whenAllLevelsCompletedChoose) {
        using enum Configs::LevelsConfig::OnAllCompletedChoose;
        case RandomFromAll:
            return engine::Random().Range(0, count);
        case LoopAll:
            return levelIndex % count;
        case RandomFromInterval:
            return engine::Random().Range(first, last + 1);
        case LoopInterval:
            return first + (levelIndex - count) % (last - first + 1);
    }
    throw std::out_of_range("there is no such rule for choosing a level");
}

engine::Task<> MWorld::ClearLevel() {
    LevelLoaded = false;
    if (_currentLevelObject) {
        _currentLevelObject->GetSceneObject().Destroy();
    }
    co_return;
}

engine::Task<> MWorld::FillLevel() {
    co_return;
}

} // namespace Pennick::Brindle::AppManagers
