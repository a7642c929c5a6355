#pragma once

#include <vector>

#include "ecs/entity_component.h"

namespace Pennick::Glimtrail::Components {

class CRecruit;

/// A group of waiting teeth, which join the crowd together.
class CRecruitPoint : public Quellum::Core::EntityComponent<CRecruitPoint> {
    ENGINE_TYPE(CRecruitPoint, EntityComponent<CRecruitPoint>)

public:
    /// The teeth that were active below the point when it registered.
    std::vector<engine::Ref<CRecruit>> recruits;
};

} // namespace Pennick::Glimtrail::Components
