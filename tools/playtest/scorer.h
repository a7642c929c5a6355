#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "playtest/playtest.h"

namespace playtest {

class Photographer;

/// Watches the rounds without touching anything: reports each, and has its moments photographed.
class Scorer {
public:
    Scorer(Photographer& photographer, std::function<void(const RoundReport&)> report);

private:
    engine::Task<> Watch();
    void OnLaunch();
    void OnFinishLine();
    void Photograph(const std::string& moment, float secondsFromNow);

    Photographer& _photographer;
    std::function<void(const RoundReport&)> _report;
    RoundReport _round;
    double _launchTime = 0;
    bool _isDecided = false;
    engine::SubscriptionGroup _pendingPictures;
    engine::SubscriptionGroup _subscriptions;
};

} // namespace playtest
