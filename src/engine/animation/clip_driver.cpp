/*
 * Calls Advance on the enabled drivers in the animation stage, through a shared service that they
 * join in OnEnabled and leave in OnDisabled.
 */
#include "engine/animation/clip_driver.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

class ClipDriver::Service {
public:
    Service() {
        Runtime::Current()
            .At(Stage::Animation)
            .Subscribe([this] { Update(); })
            .AddTo(_subscriptions);
    }

    void Add(ClipDriver& driver) { _drivers.Add(driver, driver._seat); }

private:
    void Update() {
        const float gameSeconds = Time::Delta();
        const float realSeconds = Time::UnscaledDelta();
        _drivers.ForEach([&](ClipDriver& driver) {
            // A throw, such as from clips that do not fit, costs this driver its turns until it is
            // enabled again, while the others go on.
            try {
                driver.Advance(driver._realTime ? realSeconds : gameSeconds);
            } catch (...) {
                // It would fail again in every frame.
                driver._seat.Leave();
                Log::CurrentException(&driver);
            }
        });
    }

    Roster<ClipDriver> _drivers;
    // Declared last and so destroyed first, before the roster that the callback uses.
    SubscriptionGroup _subscriptions;
};

void ClipDriver::Describe(TypeBuilder<ClipDriver>& type) {
    type.Field("realTime", &ClipDriver::_realTime);
}

void ClipDriver::Validate() {
    GetRig();
}

void ClipDriver::OnEnabled() {
    RunScoped<Service>().Add(*this);
}

void ClipDriver::OnDisabled() {
    _seat.Leave();
}

} // namespace engine
