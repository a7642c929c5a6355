#pragma once

#include <functional>
#include <string>

#include "engine/reactive/command.h"
#include "engine/reactive/property.h"
#include "engine/scene/behaviour.h"
#include "framework/contract.h"

namespace Tarnwick::Common::Modules::Ads {

enum class SCAdsBannerPosition { TOP = 1, BOTTOM = 2 };
ENGINE_ENUM(SCAdsBannerPosition, TOP, BOTTOM)

/// The settings of an advertising module. It shows no ads.
class AdsManager : public engine::Behaviour {
    ENGINE_TYPE(AdsManager, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<AdsManager>& type);

private:
    std::string _iOSAppKey;
    std::string _androidAppKey;
    SCAdsBannerPosition _bannerPosition = SCAdsBannerPosition::BOTTOM;
    int _bannerSizeX = 320;
    int _bannerSizeY = 50;
};

/// What an advertising module would offer. Nothing registers it.
class CAds : public Contract<CAds> {
    ENGINE_TYPE(CAds, Contract<CAds>)

public:
    struct RewardedRequest {
        std::string placement;
        /// Hears whether the reward was earned.
        std::function<void(bool)> callback;
    };

    /// These two take the placement.
    engine::Command<std::string> TryShowInterstitial;
    engine::Command<std::string> TryShowRewarded;
    engine::Command<RewardedRequest> TryShowRewardedWithCallback;
    engine::Command<> TryShowBanner;
    engine::Command<> HideBanner;

    engine::Property<bool> CanShowInterstitial;
    engine::Property<bool> CanShowRewarded;
    engine::Property<bool> CanShowBanner;
    engine::Property<bool> BannerIsShown;

    engine::Command<> OnInterstitialAdShown;
    engine::Command<> OnInterstitialAdClosed;
    engine::Command<> OnRewardedAdShown;
    /// With whether the reward was earned.
    engine::Command<bool> OnRewardedAdClosed;

    /// For the module to set.
    engine::ReadOnlyProperty<bool> AdsIsPlaying;
    engine::Property<bool> AdsEnabled;
    engine::Command<> ForceLoadAds;
};

} // namespace Tarnwick::Common::Modules::Ads
