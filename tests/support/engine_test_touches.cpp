/*
 * Turns taps on interface objects into finger input at screen points. Each overload of Tap narrows
 * its target down to an object with a rectangle, whose centre goes to TapAt and from there to
 * Swipe, the one place here that feeds the input.
 */
#include <stdexcept>

#include "engine/input/input_feed.h"
#include "engine/math/scalar.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "support/engine_test.h"

using namespace engine;

void EngineTest::Tap(std::string_view path) {
    Tap(At(path));
}

void EngineTest::Tap(const Component& component) {
    Tap(component.GetSceneObject());
}

void EngineTest::Tap(const SceneObject& object) {
    const RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) {
        throw std::invalid_argument(object.Label() + " has no rectangle to tap");
    }
    // Brings the layout up to date first, since the centre would otherwise be that of the last
    // layout.
    Layout::UpdateNow();
    TapAt(ScreenCenter(*rect));
}

void EngineTest::TapAt(const Vec2& screenPoint) {
    Swipe(screenPoint, screenPoint, 0);
}

void EngineTest::Swipe(const Vec2& from, const Vec2& to, int frames) {
    InputFeed::FingerDown(0, from);
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames the first move covers a tenth of the way and the last lands on `to`. The
        // cast keeps the division from being one of integers; with 0 frames the loop is skipped,
        // so nothing is divided by zero.
        InputFeed::FingerMove(0, Lerp(from, to, static_cast<float>(frame) / frames));
        RunFrames();
    }
    InputFeed::FingerUp(0, to);
    RunFrames();
}
