#pragma once

#include "gameplay/components/c_recruit_point.h"
#include "gameplay/systems/gameplay_system.h"

namespace Pennick::Glimtrail::Systems {

/// Makes a whole group of waiting teeth join as soon as a member of the crowd touches one of them.
class CSRecruitPoints : public GameplaySystem<Components::CRecruitPoint> {
    ENGINE_TYPE(CSRecruitPoints, GameplaySystem)

public:
    static void Describe(engine::TypeBuilder<CSRecruitPoints>& type);

private:
    void OnComponentRegistered(Components::CRecruitPoint& point) override;
};

} // namespace Pennick::Glimtrail::Systems
