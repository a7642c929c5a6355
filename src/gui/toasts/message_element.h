#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace Pennick::Gui::Controllers {

/// One toast. Its animator has the triggers "show", "hide" and "quick_hide", and the clips of the
/// last two end by calling `Kill`.
class MessageElement : public engine::Behaviour {
    ENGINE_TYPE(MessageElement, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<MessageElement>& type);

    /// False at the lowest quality level.
    static bool AreAnimated();

    /// The line goes after `time` real seconds.
    void Init(const std::string& text, float time, std::optional<engine::Color> color);
    /// Makes the line go now; only the first call counts.
    void Hide();
    void Kill() { GetSceneObject().Destroy(); }

private:
    engine::Ref<engine::TextGraphic> _messageText;
    engine::Ref<engine::Animator> _animator;
    bool _isHiding = false;
};

} // namespace Pennick::Gui::Controllers
