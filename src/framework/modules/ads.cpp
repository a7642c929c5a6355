/*
 * Lists the settings of the advertising module as named fields, without the members' leading
 * underscore, and lets neither banner size fall below zero; the defaults come from the class
 * itself.
 */
#include "framework/modules/ads.h"

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Modules::Ads {

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& type) {
    type.Field("iOSAppKey", &AdsManager::_iOSAppKey)
        .Field("androidAppKey", &AdsManager::_androidAppKey)
        .Field("bannerPosition", &AdsManager::_bannerPosition)
        // Sizes: none below 0.
        .Field("bannerSizeX", &AdsManager::_bannerSizeX, engine::AtLeast(0))
        .Field("bannerSizeY", &AdsManager::_bannerSizeY, engine::AtLeast(0));
}

} // namespace Tarnwick::Common::Modules::Ads
