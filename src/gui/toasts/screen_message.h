#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "gui/gui_controller.h"

namespace Pennick::Gui::Controllers {

class ConnectionElement;

enum class SimpleDialogType { None = 0, Ok = 1, YesNo = 2, Timer = 3 };

/// The toast layer: short lines that enter at the bottom of a list and go by themselves, and a
/// connection indicator. At the lowest quality level the lines do without animation.
class ScreenMessage : public GuiController {
    ENGINE_TYPE(ScreenMessage, GuiController)

public:
    static void Describe(engine::TypeBuilder<ScreenMessage>& type);

    /// In the label's own colour.
    void ShowAlert(const std::string& text) { AddLine(text, std::nullopt); }
    /// Yellow, after `delay` seconds of game time if that is positive.
    void ShowWarning(const std::string& text, float delay);
    void ShowMessage(const std::string& text) { AddLine(text, engine::Color::White()); }
    /// The indicator shows while more calls have said true than false. Each call fades the layer,
    /// which stops a slide and drops the warnings that are still to come.
    void ShowConnection(bool connecting, const std::string& text);

    /// Also removes the lines.
    void Dispose() override;

private:
    void OnDestroyed() override;
    void AddLine(const std::string& text, std::optional<engine::Color> color);
    engine::Routine WarnLater(std::string text, float delay);
    engine::Routine SlideMessagesUp(engine::Vec2 from);

    int _maxMessages = 5;
    /// Has a MessageElement at its root.
    std::shared_ptr<engine::Template> _messageElemTemplate;
    engine::Ref<engine::RectTransform> _layoutRoot;
    /// In real seconds, as is the next.
    float _showInfoDuration = 3;
    float _slideUpDuration = 0.25f;
    engine::Vec2 _defaultMessagesPosition{0, 440};
    engine::Ref<ConnectionElement> _connectionElement;
    int _retainCount = 0;
    engine::RoutineHandle _slideMessagesUp;
};

} // namespace Pennick::Gui::Controllers
