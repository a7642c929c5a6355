#pragma once

#include "engine/reactive/subscription.h"
#include "engine/services/key_value_store.h"

namespace playtest {

/// Prints the stored values as a line of JSON, with the machine's monotonic time, after each frame
/// that changed them and before any write of a state that it has not printed yet. So a state that
/// is found on the disk has been printed, even when a save was asked for before a frame's end.
class SaveTracer {
public:
    /// Before the run's KeyValueStore is first used, so that it prints before that saves.
    SaveTracer();
    SaveTracer(const SaveTracer&) = delete;
    SaveTracer& operator=(const SaveTracer&) = delete;
    ~SaveTracer();

private:
    void PrintIfChanged(const engine::StoredValues& values);

    /// Made before this, and so gone after it.
    engine::KeyValueStore* _store = nullptr;
    engine::StoredValues _printed;
    engine::SubscriptionGroup _subscriptions;
};

} // namespace playtest
