#pragma once

#include <memory>

#include "ecs/time_span_extension.h"
#include "engine/ui/button.h"
#include "framework/scenario.h"

namespace Tarnwick::Common::Extensions {

namespace TimeSpanExtension = Quellum::Extensions::TimeSpanExtension;

namespace IObservableExtensions {

/// Passes a click, and drops those of the next half second.
inline engine::Stream<> OnThrottledClickAsObservable(const engine::Button& button) {
    constexpr float QuietSeconds = 0.5f;
    return button.Clicks().ThrottleFirst(QuietSeconds);
}

/// The subscription keeps the scenario alive.
template <class Source, class T>
engine::Subscription SubscribeScenario(
    const engine::StreamSource<Source, T>& source,
    std::shared_ptr<Scenario<std::type_identity_t<T>>> scenario) {
    return source.Subscribe([scenario](const T& value) { scenario->Run(value); });
}

} // namespace IObservableExtensions
} // namespace Tarnwick::Common::Extensions
