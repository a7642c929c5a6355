/*
 * Launch takes idle icons from the pool, starts two timers for the burst as a whole and gives each
 * icon a chain of tweens: pop-in, Drift, Fly, Arrive. Each link is made by Then, which checks that
 * the animator and the destination still exist before it runs the next step. Arrive hands the icon
 * back by clearing `isActive`, the flag by which IdleIcons tells free icons from busy ones. The
 * timers and the icons do not wait for each other; they agree because both are computed from the
 * same durations.
 */
#include "framework/modules/reward_animator.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/reactive/timers.h"
#include "engine/tween/tween.h"

namespace Tarnwick::Common::UI {

namespace Tweens = engine::Tweens;
using engine::Vec3;

void RewardAnimator::Describe(engine::TypeBuilder<RewardAnimator>& type) {
    // `target` is not required, since a burst can be given its own destination. `scaleStep` and
    // `floatDistance` may be negative: the icons then grow from one to the next, or drift down.
    type.Field("ignoreTimeScale", &RewardAnimator::ignoreTimeScale)
        // Counts, sizes and times: 0 or more, as below 0 they mean nothing.
        .Field("rewardNumber", &RewardAnimator::rewardNumber, engine::AtLeast(0))
        .RequiredField("rewardTemplate", &RewardAnimator::rewardTemplate)
        .RequiredField("rewardParent", &RewardAnimator::rewardParent)
        .Field("target", &RewardAnimator::target)
        .Field("spawnRadius", &RewardAnimator::spawnRadius, engine::AtLeast(0))
        .Field("spawnTime", &RewardAnimator::spawnTime, engine::AtLeast(0))
        .Field("startScale", &RewardAnimator::startScale, engine::AtLeast(0))
        .Field("scaleStep", &RewardAnimator::scaleStep)
        .Field("scaleTime", &RewardAnimator::scaleTime, engine::AtLeast(0))
        .Field("floatDistance", &RewardAnimator::floatDistance)
        .Field("floatTime", &RewardAnimator::floatTime, engine::AtLeast(0))
        .Field("moveToTargetTime", &RewardAnimator::moveToTargetTime, engine::AtLeast(0))
        .Field("fadeOutTime", &RewardAnimator::fadeOutTime, engine::AtLeast(0))
        .Field("finalScale", &RewardAnimator::finalScale, engine::AtLeast(0))
        .Field("targetOffset", &RewardAnimator::targetOffset)
        .Field("scaleEasing", &RewardAnimator::scaleEasing)
        .Field("OnTargetHit", &RewardAnimator::OnTargetHit);
}

void RewardAnimator::SpawnReward(std::optional<int> count, const engine::Vec2& originOffset) {
    // This overload needs `target` to be set, even for a count of 0.
    Launch(count.value_or(rewardNumber), {Origin::Anchored, Vec3(originOffset, 0), *target});
}

void RewardAnimator::SpawnReward(int count, const Vec3& spawnPosition,
                                 engine::Transform& destination) {
    Launch(count, {Origin::World, spawnPosition, destination});
}

void RewardAnimator::OnDisabled() {
    // The group holds the timers of all bursts under way, not just the latest.
    _lifetimeDisposables.Clear();
}

void RewardAnimator::Launch(int count, const Burst& burst) {
    // Comes first because it throws without a template, and then no timer has been started.
    const std::vector<engine::Ref<RewardFX>> icons = IdleIcons(count);

    // With the defaults this comes after 0.3 + 1 = 1.3 s, and OnComplete after 1.3 + 0.3 + 0.8 =
    // 2.4 s. Both come for a count of 0 as well.
    engine::Timer(scaleTime + spawnTime, GetClock())
        .Subscribe([this] { OnMoveAnimationStarted.Execute(); })
        .AddTo(_lifetimeDisposables);
    engine::Timer(scaleTime + spawnTime + floatTime + moveToTargetTime, GetClock())
        .Subscribe([this] { OnComplete.Execute(); })
        .AddTo(_lifetimeDisposables);

    // With the defaults the icons grow to 1.8, 1.7, 1.6 and so on.
    float scale = startScale;
    for (int i = 0; i < count; ++i, scale -= scaleStep) {
        RewardFX& icon = *icons[i];
        // Marks the icon as taken, or a burst launched during this one would get it too.
        icon.isActive = true;
        icon.rectTransform->SetLocalScale(Vec3(0));
        icon.canvasGroup->SetAlpha(1);
        Scatter(icon, burst);
        // Four icons over a `spawnTime` of 1 s start at 0, 0.25, 0.5 and 0.75 s. The last one
        // starts before `spawnTime` is over, so it is full-sized before OnMoveAnimationStarted.
        Tweens::Scale(*icon.rectTransform, {scale, scale, 0}, scaleTime)
            .SetDelay(spawnTime * static_cast<float>(i) / static_cast<float>(count))
            .SetClock(GetClock())
            .OnComplete(Then(&RewardAnimator::Drift, icon, burst));
    }
}

void RewardAnimator::CopyStateFrom(const engine::Component& original,
                                   const engine::CopyMap& copies) {
    // Icons under a parent outside the copy stay the original's.
    for (const engine::Ref<RewardFX>& icon : static_cast<const RewardAnimator&>(original)._pool) {
        // An icon may have been destroyed since it was pooled, so the reference is tested before
        // it is followed.
        if (auto* copy = icon ? engine::As<RewardFX>(copies.CopyOf(*icon)) : nullptr) {
            _pool.emplace_back(*copy);
        }
    }
}

// Returns at least `count` icons, and more if more are idle. With five in the pool, two of them
// busy, a count of 4 finds three and makes one.
std::vector<engine::Ref<RewardFX>> RewardAnimator::IdleIcons(int count) {
    if (!rewardTemplate) {
        throw std::logic_error("the RewardAnimator has no rewardTemplate");
    }
    // Destroyed icons go first, as the next filter follows every reference.
    std::erase_if(_pool, [](const engine::Ref<RewardFX>& icon) { return !icon; });
    std::vector<engine::Ref<RewardFX>> idle = _pool;
    std::erase_if(idle, [](const engine::Ref<RewardFX>& icon) { return icon->isActive; });
    while (std::ssize(idle) < count) {
        engine::SceneObject& object = rewardTemplate->Instantiate(&*rewardParent);
        object.GetTransform().SetLocalPosition({});
        object.GetTransform().SetLocalRotation({});
        object.SetActive(true);
        RewardFX& icon = object.AddComponent<RewardFX>();
        // Fills in `canvasGroup` and `rectTransform`, which Launch uses without a check.
        icon.Init();
        _pool.emplace_back(icon);
        idle.emplace_back(icon);
    }
    return idle;
}

void RewardAnimator::Scatter(RewardFX& icon, const Burst& burst) const {
    // `spawnRadius` is measured in the space of the origin: anchored units or world units.
    const Vec3 place = burst.center + Vec3(engine::Random().InsideUnitCircle() * spawnRadius, 0);
    if (burst.origin == Origin::Anchored) {
        icon.rectTransform->SetAnchoredPosition(place);
    } else {
        icon.rectTransform->SetPosition(place);
    }
}

// `floatDistance` counts in world units for an anchored burst and in the parent's units for a
// world one.
void RewardAnimator::Drift(RewardFX& icon, const Burst& burst) {
    engine::Transform& transform = icon.GetTransform();
    const engine::Tween drift =
        burst.origin == Origin::Anchored
            ? Tweens::MoveY(transform, transform.Position().y + floatDistance, floatTime)
            : Tweens::LocalMoveY(transform, transform.LocalPosition().y + floatDistance, floatTime);
    drift.SetClock(GetClock()).OnComplete(Then(&RewardAnimator::Fly, icon, burst));
}

void RewardAnimator::Fly(RewardFX& icon, const Burst& burst) {
    // Worked out once, at take-off: a destination that moves later is not followed. The icons are
    // children of `rewardParent`, so its local space is the one LocalMove needs.
    const Vec3 point = rewardParent->WorldToLocal(burst.destination->Position()) +
                       (burst.origin == Origin::World ? targetOffset : Vec3(0));
    Tweens::Scale(icon.GetTransform(), Vec3(finalScale), moveToTargetTime)
        .SetEase(scaleEasing)
        .SetClock(GetClock());
    // With the defaults the fade starts 0.8 - 0.1 = 0.7 s into the flight and ends along with it.
    Tweens::Fade(*icon.canvasGroup, 0, fadeOutTime)
        .SetEase(engine::Ease::InSine)
        .SetDelay(moveToTargetTime - fadeOutTime)
        .SetClock(GetClock());
    // Only this one of the three tweens has a completion step, so an icon arrives once.
    Tweens::LocalMove(icon.GetTransform(), point, moveToTargetTime)
        .SetEase(engine::Ease::InCubic)
        .SetClock(GetClock())
        .OnComplete(Then(&RewardAnimator::Arrive, icon, burst));
}

void RewardAnimator::Arrive(RewardFX& icon, const Burst&) {
    // The icon is still taken while the handlers run, so a burst launched by one of them cannot
    // pick it.
    OnTargetHit();
    icon.Deactivate();
}

std::function<void()> RewardAnimator::Then(Step step, RewardFX& icon, const Burst& burst) {
    // The burst is captured by value because the caller's is gone by the time the tween ends. If
    // the animator or the destination has vanished, the icon is hidden and returned to idle
    // without an OnTargetHit.
    return [step, burst, self = engine::Ref(this), fx = engine::Ref(icon)] {
        if (self && burst.destination) {
            ((*self).*step)(*fx, burst);
        } else {
            fx->Deactivate();
        }
    };
}

// Timers and tweens all ask here; on different clocks the two commands would drift away from the
// icons whenever game time is scaled.
engine::Clock RewardAnimator::GetClock() const {
    return ignoreTimeScale ? engine::Clock::Real : engine::Clock::Game;
}

} // namespace Tarnwick::Common::UI
