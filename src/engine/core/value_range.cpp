/*
 * Words a range for people, treating an infinite end as absent.
 */
#include "engine/core/value_range.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

std::string Number(double value) {
    return value == 0 ? "zero" : fmt::format("{}", value);
}

} // namespace

std::string ValueRange::Text() const {
    const bool bounded = std::isfinite(min);
    const bool capped = std::isfinite(max);
    // Both ends must be finite and included for this form. Otherwise each finite end gets its own
    // phrase: above 0 and up to 5 gives "above zero and at most 5", and no ends give an empty
    // string.
    if (bounded && capped && minIncluded && maxIncluded) {
        return fmt::format("from {} to {}", min, max);
    }
    std::string text;
    if (bounded) {
        text = (minIncluded ? "at least " : "above ") + Number(min);
    }
    if (capped) {
        text += (bounded ? " and " : "") + std::string(maxIncluded ? "at most " : "below ") +
                Number(max);
    }
    return text;
}

} // namespace engine
