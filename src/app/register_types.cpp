/*
 * Enters the app's core types, configs, managers and color scheme types into the engine's type
 * registry, grouped by kind. The types are passed as template arguments, so a new one needs both
 * its header included above and its name in one of the lists.
 */
#include "app/register_types.h"

#include "app/app_core.h"
#include "app/app_loader.h"
#include "app/app_parameters.h"
#include "app/color_schemes/bs_color_scheme.h"
#include "app/configs/collection_config.h"
#include "app/configs/color_scheme_config.h"
#include "app/configs/color_schemes_config.h"
#include "app/configs/core_config.h"
#include "app/configs/dev_config.h"
#include "app/configs/dynamic_difficulty_config.h"
#include "app/configs/levels_config.h"
#include "app/configs/sounds_config.h"
#include "app/configs/upgrades_config.h"
#include "app/configs/vibrations_config.h"
#include "app/level_data.h"
#include "app/managers/m_camera.h"
#include "app/managers/m_collection.h"
#include "app/managers/m_color_schemes.h"
#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "app/managers/m_dynamic_difficulty.h"
#include "app/managers/m_game.h"
#include "app/managers/m_input.h"
#include "app/managers/m_rate_us.h"
#include "app/managers/m_sound.h"
#include "app/managers/m_vibrations.h"
#include "app/managers/m_world.h"
#include "engine/core/type_registry.h"

namespace app {

// The using directives sit inside the function, which keeps the short names out of the rest of the
// `app` namespace.
void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Pennick::Brindle;
    using namespace Pennick::Brindle::AppManagers;
    using namespace Pennick::Brindle::Components;
    using namespace Pennick::Brindle::Configs;

    // These stay qualified because their namespaces are not opened above; in `AppCore::AppCore`
    // the class bears the name of its namespace.
    types.Add<AppCore::AppCore, AppCore::AppLoader, AppCore::AppParameters,
              DataContainers::LevelData>();
    types.Add<CollectionConfig, ColorSchemeConfig, ColorSchemesConfig, CoreConfig, DevConfig,
              DynamicDifficultyConfig, LevelsConfig, SoundsConfig, UpgradesConfig,
              VibrationsConfig>();
    types.Add<MCamera, MCollection, MColorSchemes, MConfig, MData, MDynamicDifficulty, MGame,
              MInput, MRateUs, MSound, MVibrations, MWorld>();
    // The last type is written out because `Systems` has no using directive here.
    types.Add<CColorScheme, CImageColorScheme, CTextColorScheme, CRendererColorScheme,
              Pennick::Brindle::Systems::BSColorScheme>();
}

} // namespace app
