#pragma once

#include <limits>
#include <stdexcept>

#include "engine/math/random.h"

namespace Tarnwick::Common::Extensions {

class IWeighted {
public:
    virtual ~IWeighted() = default;

    /// Not negative.
    virtual int Weight() const = 0;
};

namespace WeightExtension {

/// One of the items, which are IWeighted or point at one, each with the chance of its share of the
/// total weight. Throws std::invalid_argument unless that total is a positive int.
auto GetRandomWeight(const auto& items) {
    const auto weightOf = [](const auto& item) {
        if constexpr (requires { item->Weight(); }) {
            return item->Weight();
        } else {
            return item.Weight();
        }
    };
    long long total = 0;
    for (const auto& item : items) {
        total += weightOf(item);
    }
    if (total > 0 && total <= std::numeric_limits<int>::max()) {
        long long rest = engine::Random().Range(0, static_cast<int>(total));
        for (const auto& item : items) {
            rest -= weightOf(item);
            if (rest < 0) {
                return item;
            }
        }
    }
    throw std::invalid_argument("a weighted choice needs a positive total weight");
}

} // namespace WeightExtension
} // namespace Tarnwick::Common::Extensions
