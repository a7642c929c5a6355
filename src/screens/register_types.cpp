/*
 * Makes the screens, their parts and the developer tools known to the engine's type registry
 * through one call to RegisterTypes.
 */
#include "screens/register_types.h"

#include "engine/core/type_registry.h"
#include "screens/cheat_foldouts.h"
#include "screens/cheats_screen.h"
#include "screens/collection_screen.h"
#include "screens/dev_panel.h"
#include "screens/fail_screen.h"
#include "screens/game_screen.h"
#include "screens/level_toggle.h"
#include "screens/lobby_screen.h"
#include "screens/look_at_camera.h"
#include "screens/rate_us_screen.h"
#include "screens/settings_menu.h"
#include "screens/special_button.h"
#include "screens/top_panel.h"
#include "screens/ui_collection_item.h"
#include "screens/upgrade_button.h"
#include "screens/win_screen.h"

namespace screens {

// The calls are grouped by role: full screens with the top panel, then smaller components, then
// cheat and developer types. A new type needs its header included above and its name in one of the
// lists.
void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Pennick::Brindle;
    using namespace Pennick::Brindle::Gui;

    types.Add<CollectionScreen, FailScreen, GameScreen, LobbyScreen, RateUsScreen, TopPanel,
              WinScreen>();
    types.Add<LevelToggle, LookAtCamera, SettingsMenu, SpecialButton, UICollectionItem,
              UpgradeButton>();
    // CheatItem is absent because it is a plain class without ENGINE_TYPE.
    types.Add<CheatFoldouts, CheatItemView, CheatMenu, CheatsScreen, DevPanel, DevTools>();
}

} // namespace screens
