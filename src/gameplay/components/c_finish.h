#pragma once

#include <optional>

#include "ecs/entity_component.h"

namespace Pennick::Brindle::Configs {
class CoreConfig;
}

namespace Pennick::Glimtrail::Components {

class CJaw;

/// The finish line. Its trigger is on a child, deep enough that the slowest frame cannot step over
/// it and tall enough for a runner whose front tooth was in mid-jump.
class CFinish : public Quellum::Core::EntityComponent<CFinish> {
    ENGINE_TYPE(CFinish, EntityComponent<CFinish>)

public:
    static void Describe(engine::TypeBuilder<CFinish>& type);

    /// How deep the line is along the road: the least of its triggers; none without a trigger.
    std::optional<float> LineDepth() const;
    /// Refuses the run speed of `core` when the longest frame carries the crowd across the line,
    /// which would then never be met.
    void RefuseRunningPast(const Brindle::Configs::CoreConfig& core) const;

    engine::Ref<CJaw> jaw;
};

} // namespace Pennick::Glimtrail::Components
