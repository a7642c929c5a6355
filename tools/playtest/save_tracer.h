#pragma once

#include "engine/reactive/subscription.h"
#include "engine/services/key_value_store.h"

namespace playtest {

/// Prints the stored values as a line of JSON after each frame that changed them, with the
/// machine's monotonic time. Made before the run's KeyValueStore, it prints before that saves.
class SaveTracer {
public:
    SaveTracer();

private:
    void PrintIfChanged();

    engine::StoredValues _printed;
    engine::SubscriptionGroup _subscriptions;
};

} // namespace playtest
