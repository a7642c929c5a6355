#pragma once

#include "ecs/entity_component.h"

namespace Pennick::Glimtrail::Components {

class CJaw;

/// The finish line. Its trigger is on a child, deep enough that the slowest frame cannot step over
/// it and tall enough for a runner whose front tooth was in mid-jump.
class CFinish : public Quellum::Core::EntityComponent<CFinish> {
    ENGINE_TYPE(CFinish, EntityComponent<CFinish>)

public:
    static void Describe(engine::TypeBuilder<CFinish>& type);

    engine::Ref<CJaw> jaw;
};

} // namespace Pennick::Glimtrail::Components
