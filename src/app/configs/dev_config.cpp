/*
 * Registers three boolean switches by name with the engine's type builder; no range or other check
 * is attached to them.
 */
#include "app/configs/dev_config.h"

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void DevConfig::Describe(engine::TypeBuilder<DevConfig>& type) {
    type.Field("enableDevPanel", &DevConfig::enableDevPanel)
        .Field("skipTutorial", &DevConfig::skipTutorial)
        .Field("disableAds", &DevConfig::disableAds);
}

} // namespace Pennick::Brindle::Configs
