#pragma once

#include <optional>
#include <vector>

namespace engine {

/// A smooth function of one variable through a few keys, level beyond the first and the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Without one the curve runs along the line between the key's neighbours, and is level
        /// at a peak or a dip, so two keys alone give a straight line.
        std::optional<float> slope;
    };

    /// A curve without keys is 0 everywhere.
    Curve() = default;
    /// Throws std::invalid_argument unless the times rise.
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
};

} // namespace engine
