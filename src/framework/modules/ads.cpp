#include "framework/modules/ads.h"

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Modules::Ads {

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& type) {
    type.Field("iOSAppKey", &AdsManager::_iOSAppKey)
        .Field("androidAppKey", &AdsManager::_androidAppKey)
        .Field("bannerPosition", &AdsManager::_bannerPosition)
        .Field("bannerSizeX", &AdsManager::_bannerSizeX)
        .Field("bannerSizeY", &AdsManager::_bannerSizeY);
}

} // namespace Tarnwick::Common::Modules::Ads
