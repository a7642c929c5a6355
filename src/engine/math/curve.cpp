/*
 * Interpolates between keys with a cubic Hermite segment, taking slopes from the keys or deriving
 * them from neighbours.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Equal times are refused too, so the span that Evaluate divides by is never zero.
    if (std::ranges::adjacent_find(_keys, std::greater_equal{}, &Key::time) != _keys.end()) {
        throw std::invalid_argument("the times of a curve's keys must rise");
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return _keys.front().value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }
    const std::size_t index = next - _keys.begin();
    const Key& from = _keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With keys (0, 0) and (2, 4) both slopes are 2; at time 0.5, t is 0.25, and the return adds
    // 0.625 and 0.375 to give 1, on the straight line.
    const float bend = rest * SlopeAt(index - 1) - t * SlopeAt(index);
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + span * t * rest * bend;
}

float Curve::SlopeAt(std::size_t index) const {
    const Key& key = _keys[index];
    if (key.slope) {
        return *key.slope;
    }
    // An end key stands in for its missing neighbour. At least two keys are needed, or the
    // division is 0/0; Evaluate returns earlier for fewer.
    const Key& before = _keys[index > 0 ? index - 1 : index];
    const Key& after = _keys[std::min(index + 1, _keys.size() - 1)];
    const bool inner = &before != &key && &after != &key;
    if (inner && (key.value - before.value) * (after.value - key.value) <= 0) {
        return 0;
    }
    return (after.value - before.value) / (after.time - before.time);
}

} // namespace engine
