#include "gameplay/register_types.h"

#include "engine/core/type_registry.h"
#include "gameplay/components/c_boss.h"
#include "gameplay/components/c_camera_attacher.h"
#include "gameplay/components/c_crowd.h"
#include "gameplay/components/c_finish.h"
#include "gameplay/components/c_jaw.h"
#include "gameplay/components/c_obstacle.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/components/c_recruit_point.h"
#include "gameplay/components/c_runner.h"

namespace gameplay {

void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Pennick::Glimtrail::Components;
    types.Add<CRunner, CCrowd, CRecruit, CRecruitPoint, CObstacle, CFinish, CJaw, CBoss,
              CCameraAttacher>();
}

} // namespace gameplay
