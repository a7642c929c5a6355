#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace Pennick::Brindle::Configs {

class ColorSchemeConfig;

enum class ColorSchemeChangeLogic {
    RandomEveryLevel,
    /// At the first load after `interval` gameplays have ended, won or lost.
    RandomEveryXCompletedLevels,
    /// Each scheme in turn, for `interval` levels.
    ChangeWithLevelProgression,
};
ENGINE_ENUM(ColorSchemeChangeLogic, RandomEveryLevel, RandomEveryXCompletedLevels,
            ChangeWithLevelProgression)

/// The colour schemes, and the rule that chooses among them when a level has been loaded.
class ColorSchemesConfig : public engine::Asset {
    ENGINE_TYPE(ColorSchemesConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<ColorSchemesConfig>& type);
    void Validate() override;

    /// At least one, and none is null.
    const std::vector<std::shared_ptr<ColorSchemeConfig>>& ColorSchemes() const {
        return _colorSchemes;
    }

    ColorSchemeChangeLogic changeLogic = ColorSchemeChangeLogic::RandomEveryLevel;
    int interval = 1;

private:
    std::vector<std::shared_ptr<ColorSchemeConfig>> _colorSchemes;
};

} // namespace Pennick::Brindle::Configs
