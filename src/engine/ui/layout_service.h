#pragma once

#include "engine/reactive/command.h"
#include "engine/ui/layout.h"

namespace engine {

/// The run's enabled layout controllers. Each frame it compares what they depend on with what they
/// last arranged, so that nothing else has to tell them of a change.
class LayoutService {
public:
    void Add(LayoutController& controller);
    void Update();
    static void Rebuild(Transform& transform);

    bool IsUpdating() const { return _updating; }
    Stream<> Updates() const { return _updates.AsStream(); }

private:
    static void Arrange(const SceneObject& object, int axis);
    static void NoteArranged(const SceneObject& object);

    Roster<LayoutController> _controllers;
    Command<> _updates;
    bool _updating = false;
};

} // namespace engine
