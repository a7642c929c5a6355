#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// Random numbers that depend on the seed alone, whatever the platform's standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    /// In [min, max); `min` when `max` is not above it.
    int Range(int min, int max);
    /// In [min, max], both ends included.
    float Range(float min, float max);
    /// In [0, 1], both ends included.
    float Value();
    Vec2 InsideUnitCircle();

private:
    std::uint32_t NextBits();

    std::uint64_t _state;
};

/// The generator that the whole run shares, seeded from RuntimeSettings.
RandomGenerator& Random();

} // namespace engine
