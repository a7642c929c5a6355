/*
 * Sets a panel's anchors anew on every frame, so a turned screen or a changed safe area is
 * followed without any event.
 */
#include "gui/safe_area_fitter.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/services/application.h"
#include "engine/services/screen.h"

void SafeAreaFitter::Describe(engine::TypeBuilder<SafeAreaFitter>& type) {
    type.Field("platforms", &SafeAreaFitter::_platforms)
        .Field("fitHorizontaly", &SafeAreaFitter::_fitHorizontaly)
        .Field("fitVerticaly", &SafeAreaFitter::_fitVerticaly);
}

void SafeAreaFitter::Validate() {
    if (GetSceneObject().GetRectTransform() == nullptr) {
        throw std::invalid_argument("a SafeAreaFitter needs an object with a \"rect\"");
    }
}

void SafeAreaFitter::OnFrame() {
    // Outside an editor only the IOS setting stops the fitting; All and Android both go on.
    if (_platforms == TargetPlatforms::IOS && !engine::Application::IsEditor()) {
        return;
    }
    const engine::Rect area = engine::Screen::SafeArea();
    // Anchors are shares of the parent. On a screen 2000 high with a safe area from 100 to 1900,
    // they become 0.05 and 0.95.
    const engine::Vec2 min = area.Min() / engine::Screen::Size();
    const engine::Vec2 max = area.Max() / engine::Screen::Size();
    const engine::Ref panel = GetSceneObject().GetRectTransform();
    panel->SetAnchorMin({_fitHorizontaly ? min.x : 0, _fitVerticaly ? min.y : 0});
    panel->SetAnchorMax({_fitHorizontaly ? max.x : 1, _fitVerticaly ? max.y : 1});
}
