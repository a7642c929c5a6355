/*
 * Init activates the object whose index equals the state's number and deactivates the rest, so
 * Current, which is 1, leaves states[1] showing, and writes the level number into every label.
 */
#include "screens/level_toggle.h"

#include <string>

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Gui {

void LevelToggle::Describe(engine::TypeBuilder<LevelToggle>& type) {
    type.Field("states", &LevelToggle::states).Field("levelNum", &LevelToggle::levelNum);
}

void LevelToggle::Init(std::int64_t lvlNum, State state) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i]->SetActive(i == static_cast<std::size_t>(state));
    }
    for (const auto& label : levelNum) {
        label->SetText(std::to_string(lvlNum));
    }
}

} // namespace Pennick::Brindle::Gui
