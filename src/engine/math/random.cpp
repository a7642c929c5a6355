/*
 * Derives integers, floats and points from one 64-bit state that every draw advances, so results
 * depend on the order and number of calls.
 */
#include "engine/math/random.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace engine {

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the count without a division: for Range(10, 16), bits of 0x80000000
    // give 3, hence 13. The count is below 2^32, so the product fits 64 bits.
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() * count) >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return std::clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
    // A float holds every 24-bit integer exactly, so the largest draw gives exactly 1.
    constexpr std::uint32_t Largest = (1u << 24) - 1;
    return static_cast<float>(NextBits() & Largest) / static_cast<float>(Largest);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Points in the square's corners are redrawn, which keeps the spread even but makes the number
    // of draws vary.
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

std::uint32_t RandomGenerator::NextBits() {
    // SplitMix64: every seed is a good one, zero included.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

} // namespace engine
