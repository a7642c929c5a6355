/*
 * Binds the list of schemes and the rule for changing them, and refuses a list that is empty or
 * has a null entry, which keeps the promise made by ColorSchemes().
 */
#include "app/configs/color_schemes_config.h"

#include <algorithm>

#include "app/configs/color_scheme_config.h"
#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void ColorSchemesConfig::Describe(engine::TypeBuilder<ColorSchemesConfig>& type) {
    type.Field("changeLogic", &ColorSchemesConfig::changeLogic)
        .Field("interval", &ColorSchemesConfig::interval)
        .Field("colorSchemes", &ColorSchemesConfig::_colorSchemes);
}

void ColorSchemesConfig::Validate() {
    if (_colorSchemes.empty()) {
        throw engine::FieldError("colorSchemes", "needs at least one scheme");
    }
    if (std::ranges::count(_colorSchemes, nullptr) > 0) {
        throw engine::FieldError("colorSchemes", "holds an entry that names no scheme");
    }
    // RandomEveryLevel does not count levels, so an interval of 0 passes there but is refused for
    // the other rules.
    if (changeLogic != ColorSchemeChangeLogic::RandomEveryLevel && interval < 1) {
        throw engine::FieldError("interval", "must be at least 1");
    }
}

} // namespace Pennick::Brindle::Configs
