/*
 * Drives one run of the application. The constructor makes it the current run, Start loads the
 * first scene, Frame takes scene, scheduler and stages through one frame in a fixed order, and the
 * destructor takes the parts down. Services hook into a frame through the stream that At gives for
 * a stage, and RunStage executes that stage's command. Quitting only raises a flag, so a frame
 * under way still finishes.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/runtime_internals.h"

namespace engine {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one exception.
Runtime* currentRun = nullptr;

} // namespace

Runtime::Runtime(RuntimeSettings settings) : _internals(std::make_unique<Internals>()) {
    if (currentRun != nullptr) {
        throw std::logic_error("another run is still under way");
    }
    _internals->random = RandomGenerator(settings.seed);
    _internals->settings = std::move(settings);
    currentRun = this;
    ObjectTable::_current = &_internals->objects;
}

Runtime::~Runtime() {
    Internals& run = *_internals;
    run.quitting = true;
    run.scene.NotifyQuit();
    run.scene.DestroyEverything();
    run.scheduler.EndAll();
    RunStage(Stage::Shutdown);
    run.stages.reset();
    run.assets._loaded.clear();
    // Each object leaves the list and the index before it dies at the end of the pass. Its
    // destructor can thus still find what was stored earlier, and anything it stores anew is
    // picked up by the loop.
    while (!run.storage.empty()) {
        Internals::Stored last = std::move(run.storage.back());
        run.storage.pop_back();
        run.storageByKey.erase(last.key);
    }
    run.log.hook.Clear();
    while (!run.backends.empty()) {
        const Internals::Stored last = std::move(run.backends.back());
        run.backends.pop_back();
    }
    // Cleared last, so that Current works for the destructors run above. The members of Internals
    // die after this, with no run to ask.
    ObjectTable::_current = nullptr;
    currentRun = nullptr;
}

Runtime& Runtime::Current() {
    if (currentRun == nullptr) {
        throw std::logic_error("no run is under way");
    }
    return *currentRun;
}

Runtime::Internals* Runtime::Internals::Find() {
    return currentRun != nullptr ? &currentRun->Inside() : nullptr;
}

const RuntimeSettings& Runtime::Settings() const {
    return _internals->settings;
}

TypeRegistry& Runtime::Types() {
    return _internals->types;
}

void Runtime::Start(std::string_view firstScene) {
    const auto runStartHooks = [this](StartMoment moment) {
        for (const TypeInfo* type : Types().All()) {
            Guarded(nullptr, [&] { type->RunStartHooks(moment); });
        }
    };
    runStartHooks(StartMoment::BeforeFirstScene);
    if (!firstScene.empty()) {
        // Not guarded: what Load throws leaves Start, and the later hooks do not run.
        _internals->scene.Load(firstScene);
    }
    runStartHooks(StartMoment::AfterFirstScene);
}

void Runtime::Frame(float realSeconds) {
    Scene& scene = _internals->scene;
    Scheduler& scheduler = _internals->scheduler;
    _internals->time.Advance(realSeconds);

    RunStage(Stage::Input);
    RunStage(Stage::PointerEvents);

    scheduler.RunPostedWork();
    scheduler.Wake(WakePoint::FinishedLoads);
    scene.RunFirstFrameHooks();

    RunPhysicsSteps();
    RunStage(Stage::PhysicsSmoothing);

    scene.RunFrameHooks();
    RunStage(Stage::FrameStreams);
    scheduler.FireTimers();
    scheduler.Wake(WakePoint::Frame);
    RunStage(Stage::Tweens);
    RunStage(Stage::Animation);
    RunStage(Stage::Particles);

    // The second pass of the frame, for behaviours that frame hooks, timers or tweens have brought
    // in since the first.
    scene.RunFirstFrameHooks();
    scene.RunAfterFrameHooks();
    RunStage(Stage::AfterFrameStreams);

    RunStage(Stage::Layout);
    RunStage(Stage::Drawing);
    scheduler.Wake(WakePoint::EndOfFrame);

    scene.FinishDestructions();
    RunStage(Stage::WriteBehind);
}

// Runs as many steps as the saved-up game time allows, possibly none: 0.05 seconds give two steps
// of 0.02 and leave 0.01 for a later frame. The flag makes Time::Delta return FixedDelta for
// hooks, stages and woken work alike.
void Runtime::RunPhysicsSteps() {
    TimeState& time = _internals->time;
    time.inPhysicsStep = true;
    while (time.TakePhysicsStep()) {
        _internals->scene.RunPhysicsStepHooks();
        RunStage(Stage::PhysicsStepStreams);
        RunStage(Stage::PhysicsSimulation);
        RunStage(Stage::PhysicsContacts);
        _internals->scheduler.Wake(WakePoint::PhysicsStep);
    }
    time.inPhysicsStep = false;
}

// The stage's value is its index, so Shutdown, from which StageCount is taken, must stay the last
// one.
void Runtime::RunStage(Stage stage) {
    (*_internals->stages)[static_cast<int>(stage)].Execute();
}

Stream<> Runtime::At(Stage stage) const {
    // A service that is first asked for during the teardown finds the frame loop gone.
    const auto& stages = _internals->stages;
    return stages ? (*stages)[static_cast<int>(stage)].AsStream() : Command<>().AsStream();
}

void Runtime::Post(std::function<void()> work) {
    _internals->scheduler.Post(std::move(work));
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_internals->paused, paused) == paused) {
        return;
    }
    _internals->scene.NotifyPause(paused);
    if (paused) {
        RunStage(Stage::Paused);
    }
}

bool Runtime::IsPaused() const {
    return _internals->paused;
}

void Runtime::Quit() {
    _internals->quitting = true;
}

void Runtime::Fail(std::string reason) {
    if (!_internals->failure) {
        _internals->failure = std::move(reason);
    }
    Quit();
}

bool Runtime::IsQuitting() const {
    return _internals->quitting;
}

const std::optional<std::string>& Runtime::Failure() const {
    return _internals->failure;
}

void Runtime::SetBackend(const void* key, std::shared_ptr<void> backend) {
    auto& backends = _internals->backends;
    // A second back end for the same key replaces the first and goes to the end of the list, which
    // the teardown empties from the back.
    std::erase_if(backends, [key](const Internals::Stored& stored) { return stored.key == key; });
    backends.push_back({key, std::move(backend)});
}

void* Runtime::FindBackend(const void* key) const {
    const auto found = std::ranges::find(_internals->backends, key, &Internals::Stored::key);
    return found != _internals->backends.end() ? found->value.get() : nullptr;
}

void* Runtime::FindStored(const void* key) const {
    const auto found = _internals->storageByKey.find(key);
    return found != _internals->storageByKey.end() ? found->second : nullptr;
}

// The list owns the value and the index holds its bare address, which stays valid when the list
// grows. Storage constructs the value before calling this, so whatever its constructor asked for
// is already stored and outlives it.
void* Runtime::Store(const void* key, std::shared_ptr<void> value) {
    void* address = _internals->storageByKey[key] = value.get();
    _internals->storage.push_back({key, std::move(value)});
    return address;
}

RandomGenerator& Random() {
    return Runtime::Current().Inside().random;
}

} // namespace engine
