/*
 * Hands the gameplay's component types, and then its system types, to the type registry.
 */
#include "gameplay/register_types.h"

#include "engine/core/type_registry.h"
#include "gameplay/components/c_finish.h"
#include "gameplay/systems/cs_boss.h"
#include "gameplay/systems/cs_camera_attacher.h"
#include "gameplay/systems/cs_crowd.h"
#include "gameplay/systems/cs_obstacles.h"
#include "gameplay/systems/cs_recruit_points.h"
#include "gameplay/systems/cs_runner.h"

namespace gameplay {

void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Pennick::Glimtrail::Components;
    using namespace Pennick::Glimtrail::Systems;
    types.Add<CRunner, CCrowd, CRecruit, CRecruitPoint, CObstacle, CFinish, CJaw, CBoss,
              CCameraAttacher>();
    // CSBoss is written out in full because it is in Pennick::Orvant::Systems, which neither using
    // directive opens.
    types.Add<CSRunner, CSCrowd, CSObstacles, CSRecruitPoints, Pennick::Orvant::Systems::CSBoss,
              CSCameraAttacher>();
}

} // namespace gameplay
