#include "app/configs/core_config.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace Pennick::Brindle::Configs {

void CoreConfig::Describe(engine::TypeBuilder<CoreConfig>& type) {
    type.Field("levelRewards", &CoreConfig::levelRewards)
        .Field("rateUsFrequency", &CoreConfig::rateUsFrequency)
        .Field("NotificationsPermissionLevel", &CoreConfig::NotificationsPermissionLevel)
        .Field("winScreenDelay", &CoreConfig::_winScreenDelay)
        .Field("looseScreenDelay", &CoreConfig::_looseScreenDelay)
        .Field("showRestartOnGameScreen", &CoreConfig::_showRestartOnGameScreen)
        .RequiredField("anotherFX", &CoreConfig::anotherFX)
        .Field("speed", &CoreConfig::speed)
        .Field("jumpHeight", &CoreConfig::jumpHeight)
        .Field("flyTime", &CoreConfig::flyTime)
        .RequiredField("alphaMat", &CoreConfig::alphaMat)
        .Field("attackInterval", &CoreConfig::attackInterval)
        .Field("explosionRadius", &CoreConfig::explosionRadius)
        .Field("explosionPower", &CoreConfig::explosionPower)
        .Field("eatOffset", &CoreConfig::eatOffset)
        .Field("leftBorder", &CoreConfig::leftBorder)
        .Field("rightBorder", &CoreConfig::rightBorder)
        .Field("rotateSpeed", &CoreConfig::rotateSpeed)
        .Field("rotateAngle", &CoreConfig::rotateAngle)
        .Field("camSpeed", &CoreConfig::camSpeed);
}

void CoreConfig::Validate() {
    if (levelRewards.empty()) {
        throw engine::FieldError("levelRewards", "needs at least one reward");
    }
}

} // namespace Pennick::Brindle::Configs
