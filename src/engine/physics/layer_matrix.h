#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/scene_object.h"

namespace engine {

/// Which layers collide with which. A layer that does not exist throws std::out_of_range.
class LayerMatrix {
public:
    bool Collide(int first, int second) const { return !_ignored.at(first).at(second); }

    void SetCollide(int first, int second, bool collide) {
        _ignored.at(first).at(second) = _ignored.at(second).at(first) = !collide;
        ++_revision;
    }

    /// Differs from its last value whenever the matrix may have changed since.
    std::uint32_t Revision() const { return _revision; }

private:
    std::array<std::array<bool, SceneObject::LayerCount>, SceneObject::LayerCount> _ignored{};
    std::uint32_t _revision = 0;
};

} // namespace engine
