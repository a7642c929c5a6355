#pragma once

#include <limits>
#include <string>

namespace engine {

/// The numbers with which a described field works, stated once in its description:
/// `type.Field("speed", &Runner::speed, engine::Above(0))`. The loader holds every number that an
/// asset writes into the field to it: each entry of a list, each component of a vector. The ends
/// are in the units that the asset writes.
struct ValueRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minIncluded = true;
    bool maxIncluded = true;

    bool Holds(double value) const {
        return (minIncluded ? value >= min : value > min) &&
               (maxIncluded ? value <= max : value < max);
    }

    /// The same, and below `end` too.
    constexpr ValueRange Below(double end) const { return {min, end, minIncluded, false}; }
    /// The same, and at most `end` too.
    constexpr ValueRange AtMost(double end) const { return {min, end, minIncluded, true}; }

    /// What the range asks, such as "above zero" or "from 0 to 1".
    std::string Text() const;
};

constexpr ValueRange Above(double start) {
    return {.min = start, .minIncluded = false};
}

constexpr ValueRange AtLeast(double start) {
    return {.min = start};
}

constexpr ValueRange AtMost(double end) {
    return {.max = end};
}

/// Both ends included.
constexpr ValueRange Between(double start, double end) {
    return {.min = start, .max = end};
}

} // namespace engine
