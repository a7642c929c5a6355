#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/reactive/event.h"
#include "engine/reactive/subscription.h"

namespace engine {

class SaveWriter;

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The player's integers, floats and texts, kept in save.json in the save folder. Without a save
/// folder or a Disk they last as long as the run.
///
/// Nobody needs to call Save: a frame's changes reach the disk together, in the background and
/// within a second, and at once when the application is paused or quits. A save that fails is
/// tried again, and the player is told once.
class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();

    static KeyValueStore& Current();

    bool HasKey(std::string_view key) const;
    const StoredValues& Values() const { return _values; }

    /// A value of another kind is taken when it reads exactly as the wanted one: a whole float as
    /// an integer, an integer that a float holds exactly as a float, and a text that is just such a
    /// number as either. `fallback` when the key is missing; also, after a Refuse, when the value
    /// does not read so.
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string fallback = {});

    /// For a value that its reader cannot use as `wanted` ("a date-time"), and for which it takes
    /// a default: says so once, naming the key and the value, and keeps the file as it was at the
    /// start of the run aside, so that the value outlives the default that replaces it.
    void Refuse(std::string_view key, std::string_view wanted);

    void SetInt(std::string_view key, int value);
    /// Throws std::invalid_argument for a value that is not finite.
    void SetFloat(std::string_view key, float value);
    /// `value` is UTF-8.
    void SetString(std::string_view key, std::string value);

    void DeleteAll();

    /// Writes what has changed, and waits for the disk. False when that failed.
    bool Save();

    /// Hears each state of the values on the run's own thread just before its write begins,
    /// whether a frame's end or a Save sets it off.
    Event<const StoredValues&>& Writing() { return _writing; }

private:
    template <class T>
    T Get(std::string_view key, T fallback);
    void Set(std::string_view key, StoredValue value);
    void WriteBehind();
    void BeginWrite();
    void FinishWrite();

    StoredValues _values;
    /// Null when the values are kept in memory only.
    std::unique_ptr<SaveWriter> _writer;
    /// Whether there are values that are neither on the disk nor on their way to it.
    bool _changed = false;
    bool _failing = false;
    /// The keys that Refuse has spoken of.
    std::set<std::string, std::less<>> _refused;
    double _nextWriteTime = 0;
    Event<const StoredValues&> _writing;
    SubscriptionGroup _subscriptions;
};

} // namespace engine
