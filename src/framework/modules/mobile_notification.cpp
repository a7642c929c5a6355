/*
 * Binds each public setting of the reminder to a field name that repeats the member's own. The two
 * private members are not described, so they keep their defaults.
 */
#include "framework/modules/mobile_notification.h"

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Modules::Notifications {

// Only the two numbers carry a rule. The flag and the texts are bound without one, so an empty
// text passes here.
void MobileNotification::Describe(engine::TypeBuilder<MobileNotification>& type) {
    // Times: none below 0.
    type.Field("hours", &MobileNotification::hours, engine::AtLeast(0))
        .Field("isCyclic", &MobileNotification::isCyclic)
        .Field("minutesDev", &MobileNotification::minutesDev, engine::AtLeast(0))
        .Field("ANDROID_PREFS_KEY", &MobileNotification::ANDROID_PREFS_KEY)
        .Field("TITLE_TEXT", &MobileNotification::TITLE_TEXT)
        .Field("BODY_TEXT", &MobileNotification::BODY_TEXT)
        .Field("IosIdentifier", &MobileNotification::IosIdentifier)
        .Field("AndroidIdentifier", &MobileNotification::AndroidIdentifier)
        .Field("AndroidNotificationChannelName",
               &MobileNotification::AndroidNotificationChannelName)
        .Field("AndroidNotificationChannelDescription",
               &MobileNotification::AndroidNotificationChannelDescription);
}

} // namespace Tarnwick::Common::Modules::Notifications
