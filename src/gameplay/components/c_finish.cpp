/*
 * Measures how deep the finish's triggers are and compares that with the distance the crowd covers
 * in the longest frame. A run speed that could skip the line is reported against the config that
 * holds it, not against the finish.
 */
#include "gameplay/components/c_finish.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/configs/core_config.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "gameplay/components/c_jaw.h"

namespace Pennick::Glimtrail::Components {

void CFinish::Describe(engine::TypeBuilder<CFinish>& type) {
    type.RequiredField("jaw", &CFinish::jaw);
}

std::optional<float> CFinish::LineDepth() const {
    std::optional<float> depth;
    for (const auto* trigger :
         GetSceneObject().GetComponentsInChildren<engine::BoxCollider>(engine::Include::Inactive)) {
        if (trigger->IsTrigger()) {
            // A mirrored object has a negative scale, which would otherwise make the depth
            // negative and the least of all.
            const float z = std::abs(trigger->Size().z * trigger->GetTransform().WorldScale().z);
            depth = std::min(depth.value_or(z), z);
        }
    }
    return depth;
}

void CFinish::RefuseRunningPast(const Brindle::Configs::CoreConfig& core) const {
    // The crowd meets the line when a frame ends within it.
    constexpr float LongestFrame = engine::Time::LongestFrame;
    const std::optional<float> depth = LineDepth();
    if (depth && core.speed * LongestFrame >= *depth) {
        engine::AssetLibrary::Current().Refuse(
            core,
            engine::FieldError("speed", fmt::format("must be below {}, or a frame of {} "
                                                    "seconds runs past the finish's line, "
                                                    "which is {} deep",
                                                    *depth / LongestFrame, LongestFrame, *depth)));
    }
}

} // namespace Pennick::Glimtrail::Components
