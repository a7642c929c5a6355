#include "app/configs/core_config.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace Pennick::Brindle::Configs {

void CoreConfig::Describe(engine::TypeBuilder<CoreConfig>& type) {
    // A reward below 0 would take money; a rating is asked for every so many levels, and at 0
    // never.
    type.Field("levelRewards", &CoreConfig::levelRewards, engine::AtLeast(0))
        .Field("rateUsFrequency", &CoreConfig::rateUsFrequency, engine::AtLeast(0))
        .Field("NotificationsPermissionLevel", &CoreConfig::NotificationsPermissionLevel)
        // Delays: 0 shows the result at once, and a delay below it means nothing.
        .Field("winScreenDelay", &CoreConfig::_winScreenDelay, engine::AtLeast(0))
        .Field("looseScreenDelay", &CoreConfig::_looseScreenDelay, engine::AtLeast(0))
        .Field("showRestartOnGameScreen", &CoreConfig::_showRestartOnGameScreen)
        .RequiredField("anotherFX", &CoreConfig::anotherFX)
        // At 0 the crowd would never reach the finish; the finish sets the top (CFinish).
        .Field("speed", &CoreConfig::speed, engine::Above(0))
        // A jump of 0 stays on the road, and a flight of 0 fills the jaw at once; nothing divides
        // by either.
        .Field("jumpHeight", &CoreConfig::jumpHeight, engine::AtLeast(0))
        .Field("flyTime", &CoreConfig::flyTime, engine::AtLeast(0))
        .RequiredField("alphaMat", &CoreConfig::alphaMat)
        // A bite comes every so often; at zero they would never stop coming.
        .Field("attackInterval", &CoreConfig::attackInterval, engine::Above(0))
        // A radius of 0 pushes nothing away, and nothing divides by it.
        .Field("explosionRadius", &CoreConfig::explosionRadius, engine::AtLeast(0))
        .Field("explosionPower", &CoreConfig::explosionPower, engine::AtLeast(0))
        // The jaw bites from this many times the way from its bite to its middle off the boss;
        // below 0 it would bite from inside the boss.
        .Field("eatOffset", &CoreConfig::eatOffset, engine::AtLeast(0))
        .Field("leftBorder", &CoreConfig::leftBorder)
        .Field("rightBorder", &CoreConfig::rightBorder)
        // Shares of the way per second, each step limited to the whole way: at 0 the teeth do not
        // lean and the camera does not follow the crowd sideways.
        .Field("rotateSpeed", &CoreConfig::rotateSpeed, engine::AtLeast(0))
        .Field("rotateAngle", &CoreConfig::rotateAngle)
        .Field("camSpeed", &CoreConfig::camSpeed, engine::AtLeast(0));
}

void CoreConfig::Validate() {
    if (levelRewards.empty()) {
        throw engine::FieldError("levelRewards", "needs at least one reward");
    }
    engine::RequireInOrder("leftBorder", leftBorder, "rightBorder", rightBorder);
}

} // namespace Pennick::Brindle::Configs
