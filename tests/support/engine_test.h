#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/services/analytics.h"
#include "support/recording_backends.h"
#include "support/shipped_assets.h"
#include "support/temporary_folder.h"

/// The shipped assets, with a test's own files laid over them.
class TestAssets : public engine::FolderAssetSource {
public:
    TestAssets() : FolderAssetSource(ShippedAssetFolder()) {}

    std::optional<std::string> Read(const std::string& fileName) const override;

    std::map<std::string, std::string> files;
};

/// A run without a window, on a simulated 60 Hz clock, that knows the engine's types. A test fails
/// if an error or an exception reaches the log and the test does not take it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    engine::Runtime& GetRuntime() { return *_runtime; }
    engine::Scene& GetScene() { return engine::Scene::Current(); }
    engine::TypeRegistry& Types() { return _runtime->Types(); }

    /// Ends the run and begins a new one with the same assets. Types must be registered again.
    void NewRun(std::string saveFolder = {}, std::uint64_t seed = 0);
    void EndRun();
    /// A folder that lasts as long as the test. Each `NewRun(SaveFolder().Path())` starts from what
    /// the one before has saved.
    const TemporaryFolder& SaveFolder();

    void RunFrames(int count = 1);
    /// As many frames as make up `seconds` of real time.
    void RunFor(float seconds);
    /// Runs frames until `done`; false if `seconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    /// One finger, in screen pixels. Each of these runs the frame in which the game sees it.
    void Press(const engine::Vec2& position);
    void Move(const engine::Vec2& position);
    /// Where the finger last was.
    void Release();
    /// A Press and a Release.
    void Tap(const engine::Vec2& position);
    void PressKey(engine::Key key);

    /// The back ends of every run of the test, and what all those runs told analytics.
    RecordingAudio& RecordedAudio() { return *_audio; }
    RecordingDevice& RecordedDevice() { return *_device; }
    RecordingHttp& RecordedHttp() { return *_http; }
    const std::vector<engine::ProgressionEvent>& RecordedProgression() { return _progression; }

    /// Adds or replaces a file. `fileName` has its extension.
    void AddFile(std::string fileName, std::string bytes);
    /// Adds or replaces the JSON asset at `path`.
    void AddAsset(const std::string& path, std::string json);
    /// Places a template that is given as JSON text.
    engine::SceneObject& Place(std::string json, engine::Transform* parent = nullptr);

    /// A new root object with a `T` on it.
    template <class T>
    T& Make(std::string name = "Object") {
        return GetScene().CreateObject(std::move(name)).AddComponent<T>();
    }

    /// The object at a path from a root; throws when there is none.
    engine::SceneObject& At(std::string_view path);

    /// Presses and lifts a finger on the middle of an interface object, over two frames. Whatever
    /// lies on top there gets the tap, as it would from a player.
    void Tap(std::string_view path);
    void Tap(const engine::SceneObject& object);
    void Tap(const engine::Component& component);
    void TapAt(const engine::Vec2& screenPoint);
    /// Presses a finger, moves it evenly over `frames` frames and lifts it; in screen pixels.
    void Swipe(const engine::Vec2& from, const engine::Vec2& to, int frames = 10);

    /// The texts of the errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// The texts of all messages of that type.
    std::vector<std::string> Logged(engine::LogType type) const;

private:
    std::shared_ptr<TestAssets> _assets = std::make_shared<TestAssets>();
    std::vector<engine::LogMessage> _messages;
    std::vector<engine::LogMessage> _errors;
    int _placedCount = 0;
    engine::Vec2 _fingerPosition{0};
    std::shared_ptr<RecordingAudio> _audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<RecordingDevice> _device = std::make_shared<RecordingDevice>();
    std::shared_ptr<RecordingHttp> _http = std::make_shared<RecordingHttp>();
    std::vector<engine::ProgressionEvent> _progression;
    std::optional<TemporaryFolder> _saveFolder;
    std::optional<engine::Runtime> _runtime;
};
