/*
 * Loads the table of quality levels and keeps the index of the chosen one beside it. Every
 * function in QualityLevels works on the same RunScoped Selection, so what Select stores is what
 * Current gives from then on.
 */
#include "engine/render/quality_levels.h"

#include <stdexcept>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

constexpr int LargestShadowMap = 4096;

struct Selection {
    std::shared_ptr<QualityLevelTable> table =
        LoadAsset<QualityLevelTable>("Configs/QualityLevels");
    // Reads the table, so it must stay declared below it: members are initialised in the order of
    // their declaration.
    int index = table->startIndex;
};

// The size is taken as a signed number, so it compares properly with a negative index. With three
// levels 0 to 2 pass; with none nothing does, so Validate refuses an empty table too.
bool NamesALevel(int index, std::span<const QualityLevel> levels) {
    return index >= 0 && index < std::ssize(levels);
}

} // namespace

void QualityLevel::Describe(TypeBuilder<QualityLevel>& type) {
    type.RequiredField("name", &QualityLevel::name)
        .Field("shadows", &QualityLevel::shadows)
        // Up to the largest shadow map; a shadow map that reaches no distance covers nothing.
        .Field("shadowResolution", &QualityLevel::shadowResolution, Between(1, LargestShadowMap))
        .Field("shadowDistance", &QualityLevel::shadowDistance, Above(0))
        .Field("antiAliasing", &QualityLevel::antiAliasing);
}

void QualityLevelTable::Describe(TypeBuilder<QualityLevelTable>& type) {
    type.RequiredField("levels", &QualityLevelTable::levels)
        .Field("startIndex", &QualityLevelTable::startIndex);
}

void QualityLevelTable::Validate() {
    if (!NamesALevel(startIndex, levels)) {
        throw FieldError("startIndex", "names no level");
    }
}

std::span<const QualityLevel> QualityLevels::All() {
    return RunScoped<Selection>().table->levels;
}

int QualityLevels::CurrentIndex() {
    return RunScoped<Selection>().index;
}

const QualityLevel& QualityLevels::Current() {
    return All()[CurrentIndex()];
}

void QualityLevels::Select(int index) {
    if (!NamesALevel(index, All())) {
        throw std::out_of_range("there is no quality level " + std::to_string(index));
    }
    RunScoped<Selection>().index = index;
}

} // namespace engine
