/*
 * Answers reads from a map in memory and writes that map out whole through a SaveWriter. The
 * constructor fills it from the SaveFile, passes on the file's complaints and subscribes to the
 * run's stages. Setters only raise `_changed`; WriteBehind later collects a finished write and
 * begins the next, while Save does the same and waits. BeginWrite lowers `_changed` and
 * FinishWrite raises it again on an error, so each write has to be finished before another begins.
 */
#include "engine/services/key_value_store.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include <fmt/format.h>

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

/// The value as a `T`, when it reads exactly as one.
template <class T, class Held>
std::optional<T> Exactly(const Held& value) {
    if constexpr (std::is_same_v<T, Held>) {
        return value;
    } else if constexpr (std::is_same_v<T, int> && std::is_same_v<Held, float>) {
        // Every float of this range converts to an int without overflow.
        constexpr float Bound = 2'147'483'648.0f;
        // The lowest int is exactly -Bound, but Bound itself is one past the highest, hence >= and
        // <. 3.0 gives 3, 2.5 fails the trunc test, and NaN fails the comparisons.
        if (value >= -Bound && value < Bound && std::trunc(value) == value) {
            return static_cast<int>(value);
        }
    } else if constexpr (std::is_same_v<T, float> && std::is_same_v<Held, int>) {
        // Compared as doubles, which hold every int and float exactly: 16777217 rounds to 16777216
        // as a float, so it is turned down.
        if (static_cast<double>(static_cast<float>(value)) == static_cast<double>(value)) {
            return static_cast<float>(value);
        }
    } else if constexpr (!std::is_same_v<T, std::string> && std::is_same_v<Held, std::string>) {
        T number{};
        const char* const end = value.data() + value.size();
        const auto [rest, error] = std::from_chars(value.data(), end, number);
        // The whole text has to be used up: "12" reads as 12, "12x" does not. The last test turns
        // away "inf" and "nan", which from_chars accepts for a float.
        if (error == std::errc() && rest == end && std::isfinite(static_cast<double>(number))) {
            return number;
        }
    }
    return std::nullopt;
}

template <class T>
constexpr const char* KindOf() {
    if constexpr (std::is_same_v<T, int>) {
        return "an integer";
    } else if constexpr (std::is_same_v<T, float>) {
        return "a float";
    } else {
        return "a text";
    }
}

std::string Described(const StoredValue& value) {
    constexpr std::size_t LongestQuote = 40;
    if (const auto* text = std::get_if<std::string>(&value)) {
        return text->size() <= LongestQuote
                   ? fmt::format("the text {:?}", *text)
                   : fmt::format("the text {:?}...", text->substr(0, LongestQuote));
    }
    if (const int* number = std::get_if<int>(&value)) {
        return fmt::format("the integer {}", *number);
    }
    return fmt::format("the float {}", std::get<float>(value));
}

} // namespace

KeyValueStore::KeyValueStore() {
    const Runtime& runtime = Runtime::Current();
    auto* disk = runtime.Backend<Disk>();
    if (disk == nullptr || runtime.Settings().saveFolder.empty()) {
        // With no writer and no subscriptions, WriteBehind is never called, which is why it can
        // use `_writer` without a test.
        return;
    }

    SaveFile file(*disk, runtime.Settings().saveFolder);
    SaveFile::Contents contents = file.Read();
    for (const std::string& complaint : contents.complaints) {
        TellPlayer(complaint);
    }
    _values = std::move(contents.values);
    // Has to be asked before `file` is moved from. Starting as failing keeps FinishWrite from
    // telling the player again if the first write fails too.
    _failing = file.IsBlocked();
    _writer = std::make_unique<SaveWriter>(std::move(file));

    runtime.At(Stage::WriteBehind).Subscribe([this] { WriteBehind(); }).AddTo(_subscriptions);
    runtime.At(Stage::Paused).Subscribe([this] { Save(); }).AddTo(_subscriptions);
    runtime.At(Stage::Shutdown).Subscribe([this] { Save(); }).AddTo(_subscriptions);
}

// Defined here, where SaveWriter is complete: the header only declares it, and the unique_ptr
// needs the full type to delete it.
KeyValueStore::~KeyValueStore() = default;

KeyValueStore& KeyValueStore::Current() {
    return RunScoped<KeyValueStore>();
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) {
    const auto entry = _values.find(key);
    if (entry == _values.end()) {
        return fallback;
    }
    if (const auto value =
            std::visit([](const auto& held) { return Exactly<T>(held); }, entry->second)) {
        return *value;
    }
    // The stored value stays in the map; only this reader gets the fallback.
    Refuse(key, KindOf<T>());
    return fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void KeyValueStore::Refuse(std::string_view key, std::string_view wanted) {
    const auto entry = _values.find(key);
    // A missing key is turned away before it enters `_refused`, so a value stored under it later
    // can still be reported.
    if (entry == _values.end() || !_refused.emplace(key).second) {
        return;
    }
    std::string kept;
    if (_writer) {
        if (_writer->IsWriting()) {
            // Ends the running write before the file is used here, and records its outcome in
            // `_failing` and `_changed`.
            FinishWrite();
        }
        try {
            if (const auto copy = _writer->File().KeepAside()) {
                kept = "; the file as it was is kept as " + *copy;
            }
        } catch (const std::system_error&) {
            kept = "; nothing is saved until the file as it was can be kept aside";
            // The sentence below already tells of the trouble, so FinishWrite need not.
            _failing = true;
        }
    }
    TellPlayer(fmt::format("The saved {:?} holds {}, which is not {}, so it is not used{}.", key,
                           Described(entry->second), wanted, kept));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity, and NaN differs even from itself, so Set would take every call
    // for a change.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("The value for \"" + std::string(key) + "\" is not finite");
    }
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    // An equal value leaves `_changed` alone and so causes no write. The kind counts as well: the
    // integer 1 over the float 1 is a change.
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
    // Worked out before the clear, as emptying an empty store is no change.
    _changed = _changed || !_values.empty();
    _values.clear();
}

bool KeyValueStore::Save() {
    if (!_writer) {
        return true;
    }
    // Comes before the test of `_changed`, because a failed write raises it again and is then
    // retried at once with the current values.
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
    // `_nextWriteTime` starts at 0, so the first change need not wait out an interval; a failed
    // write is retried at the same pace.
    if (_changed && !_writer->IsWriting() && Time::HasReached(Clock::Real, _nextWriteTime)) {
        BeginWrite();
    }
}

void KeyValueStore::BeginWrite() {
    // Listeners run first, so a value that one of them sets still goes into this write, and
    // `_changed` can be lowered afterwards.
    _writing(_values);
    _writer->Begin(_values);
    _changed = false;
    _nextWriteTime = Time::Now(Clock::Real) + SecondsBetweenWrites;
}

void KeyValueStore::FinishWrite() {
    const std::optional<std::string> error = _writer->Finish();
    // Only the first failure in a row is told; a success lowers `_failing`, so a later one is told
    // anew.
    if (error && !_failing) {
        TellPlayer("Progress could not be saved (" + *error + "); the game will keep trying.");
    }
    _failing = error.has_value();
    // Keeps changes made while the write was running, and after an error counts the written values
    // as unsaved again.
    _changed = _changed || _failing;
}

} // namespace engine
