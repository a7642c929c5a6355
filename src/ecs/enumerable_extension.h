#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/math/random.h"

namespace Quellum::Extensions {

/// A lookup that found nothing under its key, such as an element that a sequence no longer has.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

} // namespace Quellum::Extensions

/// Small operations on any sequence.
namespace Quellum::Extensions::IEnumerableExtension {

void ForEach(auto&& source, auto action) {
    for (auto&& element : source) {
        action(element);
    }
}

/// True for an empty `target`.
bool ContainsAllItems(const auto& source, const auto& target) {
    return std::ranges::all_of(target, [&](const auto& item) {
        return std::ranges::find(source, item) != std::ranges::end(source);
    });
}

/// False for an empty `target`.
bool ContainsAnyItems(const auto& source, const auto& target) {
    return std::ranges::find_first_of(source, target) != std::ranges::end(source);
}

/// Logs an error and throws std::out_of_range for an empty sequence, and KeyNotFoundError for one
/// that ends before the element that was drawn when it is walked again.
auto GetRandomElement(const auto& source) {
    const auto count = static_cast<int>(std::ranges::distance(source));
    if (count == 0) {
        constexpr const char* Text = "Couldn't get random element. Source IEnumerable is empty.";
        engine::Log::Error(Text);
        throw std::out_of_range(Text);
    }
    const auto chosen = std::ranges::next(
        std::ranges::begin(source), engine::Random().Range(0, count), std::ranges::end(source));
    if (chosen == std::ranges::end(source)) {
        constexpr const char* Text = "Couldn't get random element. Reason = unknown.";
        engine::Log::Error(Text);
        throw KeyNotFoundError(Text);
    }
    return *chosen;
}

} // namespace Quellum::Extensions::IEnumerableExtension
