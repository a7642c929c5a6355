#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/math/color.h"

namespace Pennick::UI {

struct ColorData {
    static void Describe(engine::TypeBuilder<ColorData>& type);

    std::string Id;
    engine::Color Color;
};

/// An authored table of colours by key, to be a field of a component or an asset.
class ColorsMap {
public:
    static void Describe(engine::TypeBuilder<ColorsMap>& type);

    /// The first entry with exactly that key. Without one it logs an error and gives
    /// `defaultColor`, or else white.
    engine::Color GetColor(std::string_view id,
                           std::optional<engine::Color> defaultColor = {}) const;
    engine::Color operator[](std::string_view key) const { return GetColor(key); }

private:
    std::vector<ColorData> _colorsMap;
    /// Whether an editor shows the table unfolded.
    bool _foldout = false;
};

} // namespace Pennick::UI
