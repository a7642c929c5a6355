/*
 * Adds the types of the modules to the registry it is given, grouped by area. The contracts
 * COfflineBonusX and CNetworkManager are not among them.
 */
#include "framework/modules/register_types.h"

#include "engine/core/type_registry.h"
#include "framework/modules/ads.h"
#include "framework/modules/after_play.h"
#include "framework/modules/attribution.h"
#include "framework/modules/creators.h"
#include "framework/modules/custom_outline.h"
#include "framework/modules/label_popup_fx.h"
#include "framework/modules/m_pool.h"
#include "framework/modules/mobile_notification.h"
#include "framework/modules/network_manager.h"
#include "framework/modules/offline_bonus_example.h"
#include "framework/modules/reward_animator.h"
#include "framework/modules/safe_area.h"
#include "framework/modules/ui_window_popup_fx.h"

namespace framework {

// The first using directive must stay first, as `Modules` in the later ones is found through it.
void RegisterModuleTypes(engine::TypeRegistry& types) {
    using namespace Tarnwick::Common;
    using namespace Creator;
    using namespace Modules::UI;
    using namespace Modules::OfflineBonus;

    types.Add<Modules::Pool::MPool, DespawnAfterPlay, DestroyAfterPlay>();
    types.Add<Modules::Networking::NetworkManager>();
    // The example's header brings in offline_bonus.h, which declares the other two.
    types.Add<OfflineBonusConfig, OfflineBonusX, OfflineBonusExample>();
    types.Add<CustomOutline, LabelPopupFx, SafeArea, UIWindowPopupFx>();
    // `UI` is Tarnwick::Common::UI here, not the Modules::UI opened above. RewardFX is listed
    // although the animator adds it to its icons in code; its header comes with reward_animator.h.
    types.Add<UI::RewardAnimator, UI::RewardFX>();
    types.Add<Modules::Ads::AdsManager, Modules::Notifications::MobileNotification,
              Modules::Networking::CustomControllers::AttributionManualController>();
    types.Add<AppCreator, AppManagersCreator, CreatorShared, InfosCreator, InfoCleaner,
              ManagerCleaner, ModuleManagersCreator, SystemsCreator, SystemCleaner, UIWindowCleaner,
              UIWindowsCreator>();
}

} // namespace framework
