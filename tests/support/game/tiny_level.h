#pragma once

#include <functional>
#include <string>

/// A road of a few steps with one tooth on it, and nothing to see.
struct TinyLevel {
    /// Hands over the path and the JSON of each asset that such levels need.
    static void AddSharedAssets(const std::function<void(std::string, std::string)>& add);

    /// The level's template.
    std::string Json() const;

    /// Whether an obstacle blocks the road. Without one the boss falls to the first bite.
    bool deadly = false;
    bool showTutor = false;
};
