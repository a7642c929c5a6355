/*
 * Names the fields of the attribution settings, one list for the credentials of a platform and one
 * for the controller that holds two such sets.
 */
#include "framework/modules/attribution.h"

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Modules::Networking::CustomControllers {

void PlatformTokenData::Describe(engine::TypeBuilder<PlatformTokenData>& type) {
    type.Field("AppToken", &PlatformTokenData::AppToken)
        .Field("InAppToken", &PlatformTokenData::InAppToken)
        .Field("SecretId", &PlatformTokenData::SecretId)
        .Field("Info1", &PlatformTokenData::Info1)
        .Field("Info2", &PlatformTokenData::Info2)
        .Field("Info3", &PlatformTokenData::Info3)
        .Field("Info4", &PlatformTokenData::Info4);
}

void AttributionManualController::Describe(engine::TypeBuilder<AttributionManualController>& type) {
    // Both token fields are of type PlatformTokenData, whose own Describe names what is inside
    // them. A member added to either class needs an entry in that class's list to be a field too.
    type.Field("iosTokenData", &AttributionManualController::_iosTokenData)
        .Field("androidTokenData", &AttributionManualController::_androidTokenData)
        .Field("disableLogic", &AttributionManualController::_disableLogic)
        .Field("environment", &AttributionManualController::_environment)
        .Field("logLevel", &AttributionManualController::_logLevel);
}

} // namespace Tarnwick::Common::Modules::Networking::CustomControllers
