/*
 * Runs the life of one toast: Init sets the text and starts a timer, and the line leaves when that
 * ends or when Hide is called earlier. Animated lines leave through a clip that calls Kill, others
 * are destroyed directly.
 */
#include "gui/toasts/message_element.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/render/quality_levels.h"
#include "utilities/behaviour_extensions.h"

namespace Pennick::Gui::Controllers {

void MessageElement::Describe(engine::TypeBuilder<MessageElement>& type) {
    type.RequiredField("messageText", &MessageElement::_messageText)
        .RequiredField("animator", &MessageElement::_animator)
        .Method("Kill", &MessageElement::Kill);
}

bool MessageElement::AreAnimated() {
    return engine::QualityLevels::CurrentIndex() != 0;
}

void MessageElement::Init(const std::string& text, float time, std::optional<engine::Color> color) {
    _messageText->SetText(text);
    if (color) {
        _messageText->SetColor(*color);
    }
    const bool animated = AreAnimated();
    if (animated) {
        _animator->SetTrigger("show");
    }
    // The timer keeps the choice made at the start, so a line that came with "show" goes with
    // "hide" even if the quality level has changed since.
    BehaviourExtensions::StartBehaviourTimer(this, time, false, true, [this, animated] {
        animated ? _animator->SetTrigger("hide") : Kill();
    });
}

void MessageElement::Hide() {
    // The layer may call this again for a line whose clip is still running; the flag keeps the
    // trigger from being set twice.
    if (!std::exchange(_isHiding, true)) {
        AreAnimated() ? _animator->SetTrigger("quick_hide") : Kill();
    }
}

} // namespace Pennick::Gui::Controllers
