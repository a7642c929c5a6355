#include "engine/services/key_value_store.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/services/disk.h"
#include "engine/services/save_writer.h"

namespace engine {
namespace {

/// A value that changes in every frame must not keep the disk busy.
constexpr double SecondsBetweenWrites = 0.25;

/// The player has to hear of lost progress even while the log's output is off.
void TellPlayer(const std::string& sentence) {
    Log::Warning(sentence);
    if (!Log::IsOutputEnabled()) {
        std::fprintf(stderr, "%s\n", sentence.c_str());
    }
}

} // namespace

KeyValueStore::KeyValueStore() {
    const Runtime& runtime = Runtime::Current();
    auto* disk = runtime.Backend<Disk>();
    if (disk == nullptr || runtime.Settings().saveFolder.empty()) {
        return;
    }

    SaveFile file(*disk, runtime.Settings().saveFolder);
    SaveFile::Contents contents = file.Read();
    if (!contents.complaint.empty()) {
        TellPlayer(contents.complaint);
    }
    _values = std::move(contents.values);
    _failing = file.IsBlocked();
    _writer = std::make_unique<SaveWriter>(std::move(file));

    runtime.At(Stage::WriteBehind).Subscribe([this] { WriteBehind(); }).AddTo(_subscriptions);
    runtime.At(Stage::Paused).Subscribe([this] { Save(); }).AddTo(_subscriptions);
    runtime.At(Stage::Shutdown).Subscribe([this] { Save(); }).AddTo(_subscriptions);
}

KeyValueStore::~KeyValueStore() = default;

KeyValueStore& KeyValueStore::Current() {
    return RunScoped<KeyValueStore>();
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    const T* value = entry != _values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument("The value for \"" + std::string(key) + "\" is not finite");
    }
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    const auto entry = _values.find(key);
    if (entry == _values.end()) {
        _values.emplace(key, std::move(value));
        _changed = true;
    } else if (entry->second != value) {
        entry->second = std::move(value);
        _changed = true;
    }
}

void KeyValueStore::DeleteAll() {
    _changed = _changed || !_values.empty();
    _values.clear();
}

bool KeyValueStore::Save() {
    if (!_writer) {
        return true;
    }
    if (_writer->IsWriting()) {
        FinishWrite();
    }
    if (_changed) {
        BeginWrite();
        FinishWrite();
    }
    return !_changed;
}

void KeyValueStore::WriteBehind() {
    if (_writer->CanFinish()) {
        FinishWrite();
    }
    if (_changed && !_writer->IsWriting() && Time::HasReached(Clock::Real, _nextWriteTime)) {
        BeginWrite();
    }
}

void KeyValueStore::BeginWrite() {
    _writer->Begin(_values);
    _changed = false;
    _nextWriteTime = Time::Now(Clock::Real) + SecondsBetweenWrites;
}

void KeyValueStore::FinishWrite() {
    const std::optional<std::string> error = _writer->Finish();
    if (error && !_failing) {
        TellPlayer("Progress could not be saved (" + *error + "); the game will keep trying.");
    }
    _failing = error.has_value();
    _changed = _changed || _failing;
}

} // namespace engine
