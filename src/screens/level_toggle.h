#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace Pennick::Brindle::Gui {

/// One level in the lobby's row.
class LevelToggle : public engine::Behaviour {
    ENGINE_TYPE(LevelToggle, engine::Behaviour)

public:
    enum class State { Passed, Current, Ahead };

    static void Describe(engine::TypeBuilder<LevelToggle>& type);

    /// `lvlNum` is the number as the player reads it.
    void Init(std::int64_t lvlNum, State state);

    /// One object for each State, in that order.
    std::vector<engine::Ref<engine::SceneObject>> states;
    /// Each of these shows the number.
    std::vector<engine::Ref<engine::Text>> levelNum;
};

} // namespace Pennick::Brindle::Gui
