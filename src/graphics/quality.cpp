/*
 * Binds the tier table to its asset fields and refuses a table that lacks a tier, so a lookup by
 * tier name in a validated table finds its entry.
 */
#include "graphics/quality.h"

#include "engine/assets/fields.h"

namespace Pennick::GameGraphics {

void QualityData::Describe(engine::TypeBuilder<QualityData>& type) {
    type.Field("GeneralDownsample", &QualityData::GeneralDownsample)
        .Field("GeneralAntiAliasing", &QualityData::GeneralAntiAliasing)
        .Field("GeneralTargetFps", &QualityData::GeneralTargetFps)
        .Field("PostProcessEnabled", &QualityData::PostProcessEnabled);
}

void QualityConfig::Describe(engine::TypeBuilder<QualityConfig>& type) {
    type.Field("qualitySettingsDict", &QualityConfig::qualitySettingsDict);
}

void QualityConfig::Validate() {
    // Stops at the first tier without an entry; keys that name no tier pass unnoticed.
    for (const Quality tier : engine::EnumValues<Quality>()) {
        if (!qualitySettingsDict.contains(engine::NameOf(tier))) {
            throw engine::FieldError("qualitySettingsDict", "lacks " + engine::NameOf(tier));
        }
    }
}

} // namespace Pennick::GameGraphics
