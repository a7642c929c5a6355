/*
 * Keeps a list of toast lines and a counted connection indicator on one layer. Every line,
 * whatever its colour, goes through AddLine, which creates it, hides surplus ones and starts the
 * slide that brings the list back to its resting position. Warnings with a delay wait in a routine
 * first. The lines time themselves, but Dispose must remove those that are left.
 */
#include "gui/toasts/screen_message.h"

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"
#include "gui/toasts/connection_element.h"
#include "gui/toasts/message_element.h"
#include "utilities/scene_object_extensions.h"

namespace Pennick::Gui::Controllers {
namespace {

constexpr engine::Color WarningColor{1, 0.92156863f, 0.015686275f, 1};

} // namespace

void ScreenMessage::Describe(engine::TypeBuilder<ScreenMessage>& type) {
    // At 0 every message would be hidden as it comes.
    type.Field("maxMessages", &ScreenMessage::_maxMessages, engine::AtLeast(1))
        .RequiredField("messageElemTemplate", &ScreenMessage::_messageElemTemplate)
        .RequiredField("layoutRoot", &ScreenMessage::_layoutRoot)
        // Times: 0 passes at once, and a time below it means nothing.
        .Field("showInfoDuration", &ScreenMessage::_showInfoDuration, engine::AtLeast(0))
        .Field("slideUpDuration", &ScreenMessage::_slideUpDuration, engine::AtLeast(0))
        .Field("defaultMessagesPosition", &ScreenMessage::_defaultMessagesPosition)
        .RequiredField("connectionElement", &ScreenMessage::_connectionElement);
}

void ScreenMessage::ShowWarning(const std::string& text, float delay) {
    if (delay > 0) {
        StartRoutine(WarnLater(text, delay));
    } else {
        AddLine(text, WarningColor);
    }
}

// The text is taken by value because the routine outlives the caller's string.
engine::Routine ScreenMessage::WarnLater(std::string text, float delay) {
    co_await engine::Seconds(delay);
    // A delay that is not positive takes the immediate branch, so the warning does not wait again.
    ShowWarning(text, -1);
}

void ScreenMessage::AddLine(const std::string& text, std::optional<engine::Color> color) {
    const engine::Ref line(SceneObjectExtensions::InstantiateInParent<MessageElement>(
        *_messageElemTemplate, *_layoutRoot, false));
    line->Init(text, _showInfoDuration, color);
    // Hides from the front of the list: with 7 children and a limit of 5, those at 0 and 1. Below
    // the limit the bound is negative and nothing happens. Lines still playing their exit clip are
    // children too and count.
    for (int i = 0; i < _layoutRoot->ChildCount() - _maxMessages; ++i) {
        if (auto* old = _layoutRoot->Child(i).GetComponent<MessageElement>()) {
            old->Hide();
        }
    }
    if (MessageElement::AreAnimated()) {
        const float lineHeight =
            engine::Ref(_messageElemTemplate->Prototype().GetRectTransform())->SizeDelta().y;
        // Two slides at once would both set the position. The new one starts a line height below
        // wherever the list is now: with a height of 40 that is 400 from a resting 440, or 380 if
        // the last slide had only reached 420.
        _slideMessagesUp.Stop();
        _slideMessagesUp = StartRoutine(
            SlideMessagesUp(_layoutRoot->AnchoredPosition() - engine::Vec2(0, lineHeight)));
    }
}

engine::Routine ScreenMessage::SlideMessagesUp(engine::Vec2 from) {
    // A duration of 0 skips the loop, and with it the division, and the list lands at once.
    for (float elapsed = 0; elapsed < _slideUpDuration; elapsed += engine::Time::UnscaledDelta()) {
        _layoutRoot->SetAnchoredPosition(
            engine::Lerp(from, _defaultMessagesPosition, elapsed / _slideUpDuration));
        co_await engine::NextFrame();
    }
    _layoutRoot->SetAnchoredPosition(_defaultMessagesPosition);
}

void ScreenMessage::ShowConnection(bool connecting, const std::string& text) {
    // Calls are counted so that several waits can overlap: after true, true, false the count is 1
    // and the indicator stays.
    _retainCount += connecting ? 1 : -1;
    if (connecting) {
        AnimateOpen();
        _connectionElement->Show(_retainCount > 0, text);
        return;
    }
    // Clearing first leaves just the newest handler. It reads the count when it runs, not when it
    // is added, and holds its own copy of the text.
    OnClose.Clear();
    OnClose.Add(this, [this, text] {
        _connectionElement->Show(_retainCount > 0, text);
        CanvasGroup().SetAlpha(1);
    });
    AnimateClose();
}

void ScreenMessage::Dispose() {
    // Ends the slide and the warnings still waiting, which would otherwise add lines after the
    // clean-up.
    StopAllRoutines();
    // In the pool their timers stop, so they would stay for good at the layer's next show.
    if (_layoutRoot) {
        for (const engine::Transform* child : _layoutRoot->Children()) {
            if (auto* line = child->GetComponent<MessageElement>()) {
                line->Kill();
            }
        }
    }
    GuiController::Dispose();
}

void ScreenMessage::OnDestroyed() {
    GuiController::OnDestroyed();
    Dispose();
}

} // namespace Pennick::Gui::Controllers
