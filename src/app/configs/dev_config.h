#pragma once

#include "engine/assets/asset.h"

namespace Pennick::Brindle::Configs {

/// Switches reserved for development builds. Nothing reads them yet.
class DevConfig : public engine::Asset {
    ENGINE_TYPE(DevConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<DevConfig>& type);

    bool enableDevPanel = false;
    bool skipTutorial = false;
    bool disableAds = false;
};

} // namespace Pennick::Brindle::Configs
