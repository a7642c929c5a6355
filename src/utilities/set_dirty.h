#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Graphic;
}

/// Has a graphic rebuild its mesh in every frame, for mesh effects that follow something moving.
class SetDirty : public engine::Behaviour {
    ENGINE_TYPE(SetDirty, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<SetDirty>& type);

    void OnEditorReset() override;

private:
    void OnCreated() override;
    void OnFrame() override;

    /// The one on the same object, unless set.
    engine::Ref<engine::Graphic> _graphic;
};
