#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns each frame's touches and wheel into the events of pointer.h.
class PointerService {
public:
    void Update();
    bool IsOverInterface(int finger) const;

private:
    struct Pointer {
        PointerEvent event;
        /// Stays as it is when a handler destroys what was hit.
        bool isOverInterface = false;
        Ref<SceneObject> hit;
        /// The object that was hit and those above it, as they were then.
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
        bool hasEnded = false;
    };

    void Follow(const Touch& touch);
    static void Hover(Pointer& pointer, SceneObject* hit);
    static void Press(Pointer& pointer);
    static void Move(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    std::vector<Pointer> _pointers;
};

} // namespace engine
