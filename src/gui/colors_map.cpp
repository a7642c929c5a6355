/*
 * Looks colours up by key in a list loaded from authored fields, and answers a missing key with an
 * error in the log and a fallback colour.
 */
#include "gui/colors_map.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "utilities/pennick_log.h"

namespace Pennick::UI {

void ColorData::Describe(engine::TypeBuilder<ColorData>& type) {
    type.RequiredField("Id", &ColorData::Id).RequiredField("Color", &ColorData::Color);
}

void ColorsMap::Describe(engine::TypeBuilder<ColorsMap>& type) {
    type.Field("colorsMap", &ColorsMap::_colorsMap).Field("foldout", &ColorsMap::_foldout);
}

engine::Color ColorsMap::GetColor(std::string_view id,
                                  std::optional<engine::Color> defaultColor) const {
    // A linear search in authored order, so of two entries with the same key the later is never
    // reached.
    const auto entry = std::ranges::find(_colorsMap, id, &ColorData::Id);
    if (entry == _colorsMap.end()) {
        Utils::PennickLog::LogError("No color with key: " + std::string(id));
        return defaultColor.value_or(engine::Color::White());
    }
    return entry->Color;
}

} // namespace Pennick::UI
