/*
 * Drives the engine from a test: it builds a runtime on recording back ends, feeds it input and
 * advances it frame by frame. The assets and back ends belong to the fixture and are handed to
 * each new run, so they outlast a restart. Log messages are collected as they come, with errors
 * kept in a second list that a test must empty if it expects them.
 */
#include "support/engine_test.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "backends/posix/posix_disk.h"
#include "engine/assets/asset_library.h"
#include "engine/input/input_feed.h"
#include "engine/reactive/event.h"
#include "engine/register_types.h"
#include "engine/scene/template.h"

using namespace engine;

// A test's file hides the shipped one of the same name, even when its text is empty.
std::optional<std::string> TestAssets::Read(const std::string& fileName) const {
    const auto found = files.find(fileName);
    return found != files.end() ? found->second : FolderAssetSource::Read(fileName);
}

EngineTest::EngineTest() {
    NewRun();
}

EngineTest::~EngineTest() {
    // The run ends before the errors are read, so the list no longer grows while it is reported.
    EndRun();
    for (const LogMessage& error : _errors) {
        ADD_FAILURE() << "Unexpected " << error.Summary() << '\n' << error.stack.Text();
    }
}

void EngineTest::NewRun(std::string saveFolder, std::uint64_t seed) {
    // `emplace` destroys the run before, if there is one, and only then builds the next.
    _runtime.emplace(RuntimeSettings{_assets, std::move(saveFolder), seed});
    _runtime->Provide<Disk>(std::make_shared<backends::PosixDisk>());
    _runtime->Provide<AudioBackend>(_audio);
    _runtime->Provide<DeviceBackend>(_device);
    _runtime->Provide<HttpBackend>(_http);
    Analytics::Hook().Add([this](const ProgressionEvent& event) { _progression.push_back(event); });
    RegisterTypes(Types());
    Log::SetOutputEnabled(false);
    Log::Hook().Add([this](const LogMessage& message) {
        _messages.push_back(message);
        if (message.type == LogType::Error || message.type == LogType::Exception) {
            _errors.push_back(message);
        }
    });
}

void EngineTest::EndRun() {
    _runtime.reset();
}

const TemporaryFolder& EngineTest::SaveFolder() {
    // Created at the first call and the same folder from then on, which lets one run find what
    // another saved.
    return _saveFolder ? *_saveFolder : _saveFolder.emplace();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _runtime->Frame(FrameSeconds);
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounds to the nearest frame: 1.5 seconds make 90 frames, 0.01 seconds make one and 0.005
    // none. Cutting off instead could lose a frame when the float quotient falls just below a
    // whole number.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before each frame and once more after the last: 10 seconds allow 600 frames
    // and 601 checks. If it holds at once, no frame runs.
    for (long frames = std::lround(seconds / FrameSeconds); !done(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void EngineTest::Press(const Vec2& position) {
    _fingerPosition = position;
    InputFeed::FingerDown(0, position);
    RunFrames();
}

void EngineTest::Move(const Vec2& position) {
    _fingerPosition = position;
    InputFeed::FingerMove(0, position);
    RunFrames();
}

void EngineTest::Release() {
    InputFeed::FingerUp(0, _fingerPosition);
    RunFrames();
}

void EngineTest::Tap(const Vec2& position) {
    Press(position);
    Release();
}

void EngineTest::PressKey(Key key) {
    InputFeed::KeyDown(key);
    RunFrames();
}

void EngineTest::AddFile(std::string fileName, std::string bytes) {
    _assets->files[std::move(fileName)] = std::move(bytes);
}

void EngineTest::AddAsset(const std::string& path, std::string json) {
    AddFile(path + ".json", std::move(json));
}

SceneObject& EngineTest::Place(std::string json, Transform* parent) {
    // The count goes on across runs, so a later template never replaces an earlier one: the first
    // is Placed1, the next Placed2.
    const std::string path = "Placed" + std::to_string(++_placedCount);
    AddAsset(path, std::move(json));
    return LoadAsset<Template>(path)->Instantiate(parent);
}

SceneObject& EngineTest::At(std::string_view path) {
    SceneObject* object = GetScene().Find(path);
    if (object == nullptr) {
        throw std::out_of_range("no object at " + std::string(path));
    }
    return *object;
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> texts;
    // Leaves `_errors` empty, so the destructor reports only what nobody took. `_messages` keeps
    // its copies, and Logged still finds them.
    for (LogMessage& error : std::exchange(_errors, {})) {
        texts.push_back(std::move(error.text));
    }
    return texts;
}

std::vector<std::string> EngineTest::Logged(LogType type) const {
    std::vector<std::string> texts;
    for (const LogMessage& message : _messages) {
        if (message.type == type) {
            texts.push_back(message.text);
        }
    }
    return texts;
}
