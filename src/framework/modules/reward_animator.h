#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/reactive/command.h"
#include "engine/reactive/event.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "framework/modules/reward_fx.h"

namespace Tarnwick::Common::UI {

/// A burst of reward icons that pop up around a point, drift up a little and fly to a target.
/// Icons are kept for later bursts. Disabling it drops the two commands that are still to come;
/// the icons fly on. Times are in seconds. A copy of its object keeps for its own bursts the copies
/// of the icons that came along, all hidden and idle, and none of the original's bursts.
class RewardAnimator : public engine::Behaviour {
    ENGINE_TYPE(RewardAnimator, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<RewardAnimator>& type);

    /// From an anchored position within `rewardParent` to `target`; `rewardNumber` icons unless
    /// `count` is given.
    void SpawnReward(std::optional<int> count = {}, const engine::Vec2& originOffset = {});
    /// From a position in the world to `destination`, plus `targetOffset`.
    void SpawnReward(int count, const engine::Vec3& spawnPosition, engine::Transform& destination);

    bool ignoreTimeScale = false;
    int rewardNumber = 0;
    std::shared_ptr<engine::Template> rewardTemplate;
    engine::Ref<engine::RectTransform> rewardParent;
    engine::Ref<engine::RectTransform> target;
    float spawnRadius = 0.5f;
    /// Over which the icons' pop-ins are spread.
    float spawnTime = 1;
    /// Of the first icon; each further one is `scaleStep` smaller.
    float startScale = 1.8f;
    float scaleStep = 0.1f;
    float scaleTime = 0.3f;
    float floatDistance = 0.2f;
    float floatTime = 0.3f;
    float moveToTargetTime = 0.8f;
    /// The last part of the flight.
    float fadeOutTime = 0.1f;
    float finalScale = 0.5f;
    engine::Vec3 targetOffset;
    engine::Ease scaleEasing = engine::Ease::OutQuad;

    /// For every icon that arrives.
    engine::Event<> OnTargetHit;
    /// These two come by the clock, whatever the icons do.
    engine::Command<> OnMoveAnimationStarted;
    engine::Command<> OnComplete;

private:
    /// The space of a burst's origin.
    enum class Origin { Anchored, World };

    struct Burst {
        Origin origin;
        engine::Vec3 center;
        engine::Ref<engine::Transform> destination;
    };

    using Step = void (RewardAnimator::*)(RewardFX&, const Burst&);

    void OnDisabled() override;
    void CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) override;
    void Launch(int count, const Burst& burst);
    std::vector<engine::Ref<RewardFX>> IdleIcons(int count);
    void Scatter(RewardFX& icon, const Burst& burst) const;
    void Drift(RewardFX& icon, const Burst& burst);
    void Fly(RewardFX& icon, const Burst& burst);
    void Arrive(RewardFX& icon, const Burst& burst);
    /// The completion step of an icon's tween, which may outlive the animator and the destination.
    std::function<void()> Then(Step step, RewardFX& icon, const Burst& burst);
    engine::Clock GetClock() const;

    std::vector<engine::Ref<RewardFX>> _pool;
    engine::SubscriptionGroup _lifetimeDisposables;
};

} // namespace Tarnwick::Common::UI
