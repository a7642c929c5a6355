/*
 * Turns the screen's safe area from pixels into anchor fractions. Creation finds the panel or
 * destroys the object, and the first frame starts the task that sets both anchors.
 */
#include "framework/modules/safe_area.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/services/screen.h"

namespace Tarnwick::Common::Modules::UI {

void SafeArea::OnCreated() {
    _panel = GetSceneObject().GetRectTransform();
    if (!_panel) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on " + Name(), this);
        GetSceneObject().Destroy();
    }
}

void SafeArea::OnFirstFrame() {
    if (_panel) {
        ApplyAtEndOfFrame();
    }
}

engine::Task<> SafeArea::ApplyAtEndOfFrame() {
    co_await engine::EndOfFrame();
    _safeAreaRect = engine::Screen::SafeArea();
    // Anchors are shares of the parent: an edge at pixel 100 of 2000 becomes 0.05.
    _panel->SetAnchorMin(_safeAreaRect.Min() / engine::Screen::Size());
    _panel->SetAnchorMax(_safeAreaRect.Max() / engine::Screen::Size());
}

} // namespace Tarnwick::Common::Modules::UI
