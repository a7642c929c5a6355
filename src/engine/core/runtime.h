#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reactive/stream.h"

namespace engine {

class AssetSource;
class TypeRegistry;

/// The points of a frame at which the engine's services do their work, in the order they come.
enum class Stage {
    Input,
    PointerEvents,
    /// The next three come once for each physics step, after the behaviours' hooks.
    PhysicsStepStreams,
    PhysicsSimulation,
    PhysicsContacts,
    /// After the physics steps and before the frame hooks, in every frame.
    PhysicsSmoothing,
    FrameStreams,
    Tweens,
    Animation,
    Particles,
    AfterFrameStreams,
    Layout,
    Drawing,
    /// After the frame's destructions.
    WriteBehind,
    /// Not part of a frame: the behaviours have heard that the application is paused.
    Paused,
    /// Not part of a frame: the run is ending and the scene is gone.
    Shutdown,
};

struct RuntimeSettings {
    /// Where assets come from. Without it every asset is missing.
    std::shared_ptr<const AssetSource> assets;
    /// Where the player's data is kept. Empty keeps it in memory only.
    std::string saveFolder;
    std::uint64_t seed = 0;
};

/// One run of the application, and the owner of everything in it. There is one at a time. The
/// host plugs in back ends, registers types, calls Start and then Frame until IsQuitting.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Gives the quit notice, destroys the scene and ends everything that was still to run.
    ~Runtime();

    /// Throws std::logic_error outside a run.
    static Runtime& Current();

    const RuntimeSettings& Settings() const;
    TypeRegistry& Types();

    /// Plugs in a back end, which lasts until everything else of the run is gone.
    template <class Interface>
    void Provide(std::shared_ptr<Interface> backend) {
        SetBackend(&Key<Interface>, std::move(backend));
    }

    /// Null when the host has plugged none in.
    template <class Interface>
    Interface* Backend() const {
        return static_cast<Interface*>(FindBackend(&Key<Interface>));
    }

    /// The run's one `T`, made on first use. They die in reverse order, after the scene.
    template <class T>
    T& Storage() {
        void* found = FindStored(&Key<T>);
        return *static_cast<T*>(found != nullptr ? found : Store(&Key<T>, std::make_shared<T>()));
    }

    /// Runs the start hooks around the load of the first scene; with an empty name the run starts
    /// from what has been placed by code. Throws AssetError when the scene is broken.
    void Start(std::string_view firstScene = {});

    /// Runs one frame that took `realSeconds`.
    void Frame(float realSeconds);

    /// Tells the behaviours that the application went to the background, or came back.
    void SetPaused(bool paused);
    bool IsPaused() const;

    /// Asks the host to end the run after this frame.
    void Quit();
    /// Quits because the application cannot go on. The host shows `reason`, one plain sentence.
    void Fail(std::string reason);
    bool IsQuitting() const;
    const std::optional<std::string>& Failure() const;

    Stream<> At(Stage stage) const;

    /// Runs `work` at the start of the next frame, or of this one if input is still being handled.
    void Post(std::function<void()> work);

    struct Internals;
    /// The parts that the core's own files share; see engine/core/runtime_internals.h.
    Internals& Inside() { return *_internals; }

private:
    template <class T>
    static constexpr char Key = 0;

    void SetBackend(const void* key, std::shared_ptr<void> backend);
    void* FindBackend(const void* key) const;
    void* FindStored(const void* key) const;
    void* Store(const void* key, std::shared_ptr<void> value);
    void RunStage(Stage stage);
    void RunPhysicsSteps();

    std::unique_ptr<Internals> _internals;
};

/// What elsewhere would be static: the current run's one `T`, made on first use.
template <class T>
T& RunScoped() {
    return Runtime::Current().Storage<T>();
}

} // namespace engine
