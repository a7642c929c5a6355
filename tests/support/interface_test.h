#pragma once

#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"

/// A run whose screen of 1080 by 1920 has one pixel to a canvas unit.
class InterfaceTest : public EngineTest {
protected:
    /// Places a screen canvas named "Canvas" with these children, given as JSON objects.
    engine::SceneObject& PlaceCanvas(const std::string& children) {
        return Place(R"({"name": "Canvas", "rect": {}, "Canvas": {}, "CanvasScaler": {},
                         "Raycaster": {}, "children": [)" +
                     children + "]}");
    }

    /// The component at a path below the canvas.
    template <class T>
    T& Get(const std::string& path) {
        return *engine::Ref(At("Canvas/" + path).GetComponent<T>());
    }
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    const engine::Vec4 actual(arg.x, arg.y, arg.width, arg.height);
    *result_listener << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w;
    return glm::distance(actual, engine::Vec4(x, y, width, height)) < 0.01f;
}
