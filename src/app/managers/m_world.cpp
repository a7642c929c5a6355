/*
 * Turns the saved level number into a placed level: the number picks a template, which is loaded
 * asynchronously, checked against the run speed and instantiated at the configured position. Each
 * load takes its number from a shared counter, and one that finds the counter moved on once its
 * template has arrived places nothing and takes over the newest load's outcome. Initialization has
 * to fill the data and config references before a load runs.
 */
#include "app/managers/m_world.h"

#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "app/configs/core_config.h"
#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "engine/assets/asset_library.h"
#include "engine/async/stream_waits.h"
#include "engine/core/time.h"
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
        // Carried out of the handler because C++ allows no co_await inside a catch block, and the
        // branch below may have to wait.
        failure = std::current_exception();
    }
    if (load == _loadCount) {
        // Stored before the load's number, because the change of that number wakes the waiters
        // that read this. A success stores null and so clears the error of an earlier load.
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

    // Template names count from 1 and indices from 0, so index 0 loads "Levels/1".
    const std::string path = "Levels/" + std::to_string(GetLevel(_data->Level.Value()) + 1);
    const auto level = co_await engine::LoadAssetAsync<engine::Template>(path);
    // A later load may have begun during the wait; going on would place a second level beside the
    // one it places.
    if (load != _loadCount) {
        co_return;
    }
    // Checked on the prototype, before anything is instantiated, so a refused level leaves no
    // half-made object in the scene.
    RefuseUnplayable(*level, *_coreConfig);

    _currentLevelObject = level->Instantiate(_levelsConfig->levelSpawnPosition, engine::Quat())
                              .GetComponent<LevelData>();
    CurrentLevel = _currentLevelObject;
    engine::AssetLibrary::Current().ReleaseUnused();
    co_await FillLevel();
    // Raised last, so that whoever reacts to it finds CurrentLevel set and the level filled.
    LevelLoaded = true;
}

void MWorld::RefuseUnplayable(const engine::Template& level, const Configs::CoreConfig& core) {
    const engine::SceneObject& root = level.Prototype();
    if (root.GetComponent<LevelData>() == nullptr) {
        engine::AssetLibrary::Current().Refuse(
            level, engine::FieldError("LevelData", "is required: a level needs one at its root"));
    }
    for (const auto* finish :
         root.GetComponentsInChildren<Glimtrail::Components::CFinish>(engine::Include::Inactive)) {
        const std::optional<float> depth = finish->LineDepth();
        const float run = core.speed * engine::Time::LongestFrame;
        // As deep as its template makes it, its own scale included, the line is the speed's to
        // meet; a level that places it thinner than that is at fault where it places it.
        const auto origin = level.PlacedAt(finish->GetSceneObject());
        const auto* own = origin != nullptr
                              ? origin->Prototype().GetComponent<Glimtrail::Components::CFinish>()
                              : nullptr;
        const float scale = std::abs(finish->GetTransform().WorldScale().z);
        // The depth before the level's own scaling. A finish from a nested template takes it from
        // that template; otherwise the scale is divided out, so a depth of 0.5 at a scale of 0.25
        // gives 2. A scale of 0 gives no value instead of a division by zero.
        const std::optional<float> asPlaced = own != nullptr       ? own->LineDepth()
                                              : depth && scale > 0 ? std::optional(*depth / scale)
                                                                   : std::nullopt;
        // The level is at fault when the run reaches the placed depth but not the template's: a
        // run of 1 against 0.5 placed and 2 in the template goes on below. Other finishes, those
        // deep enough included, are left to RefuseRunningPast.
        if (!depth || run < *depth || !asPlaced || run >= *asPlaced) {
            finish->RefuseRunningPast(core);
            continue;
        }
        // Climbs to the root's direct child that holds the finish, since the error points at an
        // index in the root's children.
        const engine::SceneObject* placed = &finish->GetSceneObject();
        while (placed->Parent() != nullptr && placed->Parent() != &root) {
            placed = placed->Parent();
        }
        engine::AssetLibrary::Current().Refuse(
            level,
            engine::FieldError(
                "children",
                fmt::format("places the finish's line {:g} deep, and a frame of {:g} "
                            "seconds at the speed of {:g} in {} runs {:g}, past "
                            "it: place it deeper than that, as its template does",
                            *depth, engine::Time::LongestFrame, core.speed, core.Path(), run))
                .At(static_cast<std::size_t>(placed->GetTransform().SiblingIndex())));
    }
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
            // With 10 levels, index 23 gives 3.
            return levelIndex % count;
        case RandomFromInterval:
            return engine::Random().Range(first, last + 1);
        case LoopInterval:
            // Both ends of the interval are included. With 10 levels and an interval of 4 to 6,
            // indices 10, 11 and 12 give 4, 5 and 6, and 13 gives 4 again.
            return first + (levelIndex - count) % (last - first + 1);
    }
    throw std::out_of_range("there is no such rule for choosing a level");
}

engine::Task<> MWorld::ClearLevel() {
    // Lowered before the destruction, so that whoever reacts to it does so ahead of the Destroy
    // call.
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
