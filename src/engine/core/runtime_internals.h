#pragma once

#include <array>
#include <unordered_map>

#include "engine/assets/asset_library.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/math/random.h"
#include "engine/reactive/command.h"
#include "engine/reactive/event.h"
#include "engine/scene/scene.h"

namespace engine {

struct TimeState {
    /// Moves every clock on by one frame.
    void Advance(float realSeconds);
    /// Takes one physics step's worth of game time; false when there is not that much left.
    bool TakePhysicsStep();

    double game = 0;
    double real = 0;
    double unsimulated = 0;
    std::int64_t frame = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    bool inPhysicsStep = false;
};

struct LogState {
    Event<const LogMessage&> hook;
    bool outputEnabled = true;
    bool inHook = false;
};

/// For the core's own files. Everybody else goes through the public functions over these parts.
struct Runtime::Internals {
    /// Null outside a run.
    static Internals* Find();

    static constexpr int StageCount = static_cast<int>(Stage::Shutdown) + 1;

    struct Stored {
        const void* key;
        std::shared_ptr<void> value;
    };

    RuntimeSettings settings;
    std::vector<Stored> backends;
    ObjectTable objects;
    LogState log;
    TimeState time;
    RandomGenerator random;
    TypeRegistry types;
    Scheduler scheduler;
    AssetLibrary assets;
    Scene scene;
    std::optional<std::array<Command<>, StageCount>> stages{std::in_place};
    std::vector<Stored> storage;
    std::unordered_map<const void*, void*> storageByKey;
    std::optional<std::string> failure;
    bool paused = false;
    bool quitting = false;
};

} // namespace engine
