/*
 * Keeps the tweens of a run in one TweenList and moves them on at the Tweens stage. Tweens::Start
 * adds a TweenState and hands out a Tween that refers to it weakly; the setters reach that state
 * through With while it is active. At each update Advance turns the clock into a pass and a
 * fraction, ShareAt turns those into a share of the way, and Show passes the share to the motion.
 * A tween ends by its flag or by the loss of its owner, and its state is erased after the visits
 * of an update.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {

struct TweenState {
    bool IsActive() const { return !ended && owner; }
    bool IsEndless() const { return passes < 0; }

    void Advance() {
        const double begin = createdAt + delay;
        if (!Time::HasReached(clock, begin)) {
            return;
        }
        // The test for no length comes first, as it also keeps the division below from dividing by
        // 0.
        if (seconds <= 0 ||
            (!IsEndless() && Time::HasReached(clock, begin + double{seconds} * passes))) {
            Finish();
            return;
        }
        // With begin at 2, a length of 0.5 and the clock at 3.2, progress is 2.4: pass 2, counted
        // from 0, at a fraction of 0.4.
        const double progress = std::max(Time::Now(clock) - begin, 0.0) / seconds;
        const double pass = std::floor(progress);
        Show(ShareAt(pass, static_cast<float>(progress - pass)));
    }

    void Finish() {
        // Set before any callback runs, so that one that calls Complete or Kill on this tween
        // finds it inactive and cannot finish it twice.
        ended = true;
        if (IsEndless()) {
            return;
        }
        // The end of the last pass: three Incremental passes end on a share of 3, and two Yoyo
        // passes with an ease end on 0, back at the start value.
        Show(ShareAt(passes - 1, 1));
        // The owner is tested again because the motion may have destroyed it.
        if (onComplete && owner) {
            Guarded(owner.Get(), onComplete);
        }
    }

    float ShareAt(double pass, float fraction) const {
        if (loop == Loop::Yoyo && std::fmod(pass, 2) == 1) {
            fraction = 1 - fraction;
        }
        // At a fraction of 1 the curve is bypassed and Eased gives exactly 1, whatever value the
        // curve ends on.
        const bool onCurve = !curve.IsEmpty() && fraction < 1;
        const float share = onCurve ? curve.Evaluate(fraction) : Eased(ease, fraction);
        return loop == Loop::Incremental ? static_cast<float>(pass) + share : share;
    }

    void Show(float share) {
        try {
            if (start) {
                // Emptied as it is called, so the start value is taken once, at the first show. A
                // delayed call has no start and leaves the motion empty too.
                motion = std::exchange(start, nullptr)();
            }
            if (motion) {
                motion(share);
            }
        } catch (...) {
            // It would fail again in every frame.
            ended = true;
            Log::CurrentException(owner.Get());
        }
    }

    Ref<Object> owner;
    double createdAt = 0;
    float seconds = 0;
    float delay = 0;
    Clock clock = Clock::Game;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int passes = 1;
    Loop loop = Loop::Yoyo;
    bool ended = false;
    std::function<Tweens::Motion()> start;
    Tweens::Motion motion;
    std::function<void()> onComplete;
};

namespace {

/// The run's tweens, oldest first. An ended one stays until the end of an update, so no callback
/// is destroyed while it runs.
class TweenList {
public:
    TweenList() {
        Runtime::Current().At(Stage::Tweens).Subscribe([this] { Update(); }).AddTo(_subscriptions);
    }

    const std::shared_ptr<TweenState>& Add() {
        return _tweens.emplace_back(std::make_shared<TweenState>());
    }

    /// Leaves out those that are started meanwhile.
    template <class Visit>
    void ForEachActive(const Visit& visit) {
        // Goes by index up to a fixed count because a visit may add tweens and so move the
        // vector's storage. The state itself lives on the heap, and the reference to it stays
        // valid.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            if (TweenState& tween = *_tweens[i]; tween.IsActive()) {
                visit(tween);
            }
        }
    }

private:
    void Update() {
        ForEachActive([](TweenState& tween) { tween.Advance(); });
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
    SubscriptionGroup _subscriptions;
};

bool BelongsTo(const TweenState& tween, const SceneObject& object) {
    Object* owner = tween.owner.Get();
    const auto* component = As<Component>(owner);
    return owner == &object || (component != nullptr && &component->GetSceneObject() == &object);
}

} // namespace

template <class Change>
Tween Tween::With(const Change& change) const {
    if (const auto tween = _state.lock(); tween && tween->IsActive()) {
        change(*tween);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) {
        tween.ease = ease;
        // ShareAt prefers a curve that is not empty, so an earlier one has to go for the ease to
        // count.
        tween.curve = {};
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetClock(Clock clock) const {
    return With([&](TweenState& tween) {
        // Keeps the time that has already passed: created at 8 on a clock now at 10, with the new
        // clock at 100, it counts as created at 98.
        tween.createdAt = Time::Now(clock) - (Time::Now(tween.clock) - tween.createdAt);
        tween.clock = clock;
    });
}

Tween Tween::SetLoops(int passes, Loop loop) const {
    return With([&](TweenState& tween) {
        // Any negative number counts as endless, not just Forever.
        tween.passes = passes == 0 ? 1 : passes;
        tween.loop = loop;
    });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const {
    With([](TweenState& tween) { tween.Finish(); });
}

bool Tween::IsActive() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive();
}

Tween Tweens::Start(Object& owner, float seconds, std::function<Motion()> begin) {
    // Refers into the list's vector, so no other tween may be added before the handle is made.
    const std::shared_ptr<TweenState>& tween = RunScoped<TweenList>().Add();
    tween->owner = owner;
    tween->createdAt = Time::Now(tween->clock);
    tween->seconds = seconds;
    tween->start = std::move(begin);
    return Tween(tween);
}

Tween Tweens::DelayedCall(Object& owner, float seconds, std::function<void()> action, Clock clock) {
    // With a length of 0, Advance goes straight to Finish once the delay is over.
    return Start(owner, 0, nullptr).SetDelay(seconds).SetClock(clock).OnComplete(std::move(action));
}

void Tweens::KillAll(const SceneObject& object) {
    RunScoped<TweenList>().ForEachActive(
        [&](TweenState& tween) { tween.ended = BelongsTo(tween, object); });
}

void Tweens::CompleteAll(const SceneObject& object) {
    RunScoped<TweenList>().ForEachActive([&](TweenState& tween) {
        if (BelongsTo(tween, object)) {
            tween.Finish();
        }
    });
}

int Tweens::ActiveCount() {
    int count = 0;
    RunScoped<TweenList>().ForEachActive([&](const TweenState&) { ++count; });
    return count;
}

} // namespace engine
