#include "app/configs/core_config.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace Pennick::Brindle::Configs {

void CoreConfig::Describe(engine::TypeBuilder<CoreConfig>& type) {
    type.Field("levelRewards", &CoreConfig::levelRewards, engine::AtLeast(0))
        .Field("rateUsFrequency", &CoreConfig::rateUsFrequency, engine::AtLeast(0))
        .Field("NotificationsPermissionLevel", &CoreConfig::NotificationsPermissionLevel)
        .Field("winScreenDelay", &CoreConfig::_winScreenDelay, engine::AtLeast(0))
        .Field("looseScreenDelay", &CoreConfig::_looseScreenDelay, engine::AtLeast(0))
        .Field("showRestartOnGameScreen", &CoreConfig::_showRestartOnGameScreen)
        .RequiredField("anotherFX", &CoreConfig::anotherFX)
        .Field("speed", &CoreConfig::speed, engine::Above(0))
        .Field("jumpHeight", &CoreConfig::jumpHeight, engine::AtLeast(0))
        .Field("flyTime", &CoreConfig::flyTime, engine::AtLeast(0))
        .RequiredField("alphaMat", &CoreConfig::alphaMat)
        // A bite comes every so often; at zero they would never stop coming.
        .Field("attackInterval", &CoreConfig::attackInterval, engine::Above(0))
        .Field("explosionRadius", &CoreConfig::explosionRadius, engine::Above(0))
        .Field("explosionPower", &CoreConfig::explosionPower, engine::AtLeast(0))
        .Field("eatOffset", &CoreConfig::eatOffset, engine::AtLeast(0))
        .Field("leftBorder", &CoreConfig::leftBorder)
        .Field("rightBorder", &CoreConfig::rightBorder)
        .Field("rotateSpeed", &CoreConfig::rotateSpeed, engine::AtLeast(0))
        .Field("rotateAngle", &CoreConfig::rotateAngle)
        .Field("camSpeed", &CoreConfig::camSpeed, engine::Above(0));
}

void CoreConfig::Validate() {
    if (levelRewards.empty()) {
        throw engine::FieldError("levelRewards", "needs at least one reward");
    }
    engine::RequireInOrder("leftBorder", leftBorder, "rightBorder", rightBorder);
}

} // namespace Pennick::Brindle::Configs
