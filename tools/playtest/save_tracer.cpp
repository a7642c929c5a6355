/*
 * Prints the key-value store as one JSON line whenever its values differ from those last printed.
 * The same check is called from two sides, at the write-behind stage of a frame and by the store
 * as it writes, and _printed keeps one from repeating the other.
 */
#include "playtest/save_tracer.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "engine/core/runtime.h"

namespace playtest {
namespace {

std::string AsJson(const engine::StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return fmt::format("{:?}", *text);
    }
    const int* integer = std::get_if<int>(&value);
    // Widened to double, so 0.1f prints as 0.10000000149011612.
    return integer != nullptr ? fmt::to_string(*integer)
                              : fmt::to_string(double{std::get<float>(value)});
}

} // namespace

SaveTracer::SaveTracer() {
    // Subscribed before the store is made, whose write-behind then comes after this in each frame.
    engine::Runtime::Current()
        .At(engine::Stage::WriteBehind)
        .Subscribe([this] { PrintIfChanged(_store->Values()); })
        .AddTo(_subscriptions);
    _store = &engine::KeyValueStore::Current();
    _store->Writing().Add(this, &SaveTracer::PrintIfChanged);
}

SaveTracer::~SaveTracer() {
    _store->Writing().Remove(this, &SaveTracer::PrintIfChanged);
}

void SaveTracer::PrintIfChanged(const engine::StoredValues& values) {
    // _printed starts out empty, so an empty store prints nothing.
    if (values == _printed) {
        return;
    }
    _printed = values;
    std::vector<std::string> members;
    for (const auto& [key, value] : values) {
        members.push_back(fmt::format("{:?}: {}", key, AsJson(value)));
    }
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    fmt::print("{{\"time\": {:.4f}, \"stored\": {{{}}}}}\n", now.count(), fmt::join(members, ", "));
    // Flushed at once, so that the line is out before the store goes on to write.
    std::fflush(stdout);
}

} // namespace playtest
