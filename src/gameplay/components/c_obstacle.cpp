/*
 * Ties an obstacle's fields to the names used in assets and refuses an obstacle without children,
 * or one that has a way to slide but no time for it.
 */
#include "gameplay/components/c_obstacle.h"

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Pennick::Glimtrail::Components {

void CObstacle::Describe(engine::TypeBuilder<CObstacle>& type) {
    type.Field("obstacleType", &CObstacle::obstacleType)
        .Field("rotateVector", &CObstacle::rotateVector)
        .Field("moveOffset", &CObstacle::moveOffset)
        .Field("moveTime", &CObstacle::moveTime);
}

void CObstacle::Validate() {
    if (GetTransform().ChildCount() == 0) {
        throw engine::FieldError("children", "must begin with the obstacle's colliders");
    }
    // An offset of -3 with a time of 0 throws; an offset of 0 passes.
    if (obstacleType == ObstacleType::Moving && moveOffset != 0 && moveTime <= 0) {
        throw engine::FieldError("moveTime", "must be above zero");
    }
}

} // namespace Pennick::Glimtrail::Components
