/*
 * Declares a component that is plain data: its one method describes the public settings, and
 * nothing here acts on them.
 */
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Tarnwick::Common::Modules::Notifications {

/// The settings of a local reminder. It schedules none.
class MobileNotification : public engine::Behaviour {
    ENGINE_TYPE(MobileNotification, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<MobileNotification>& type);

    // At the lowest value that Describe allows, so an untouched component already meets the rule.
    int hours = 0;
    bool isCyclic = false;
    int minutesDev = 0;
    // This text and those after it start empty.
    std::string ANDROID_PREFS_KEY;
    std::string TITLE_TEXT;
    std::string BODY_TEXT;
    std::string IosIdentifier;
    std::string AndroidIdentifier;
    std::string AndroidNotificationChannelName;
    std::string AndroidNotificationChannelDescription;

private:
    engine::SubscriptionGroup _lifetimeDisposables;
    [[maybe_unused]] bool _canScheduleNotification = false;
};

} // namespace Tarnwick::Common::Modules::Notifications
