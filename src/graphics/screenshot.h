#pragma once

#include "engine/scene/behaviour.h"

/// For developers: the space key pauses and resumes the game, and the return key saves a numbered
/// screenshot in the working folder.
class Screenshot : public engine::Behaviour {
    ENGINE_TYPE(Screenshot, engine::Behaviour)

    void OnFrame() override;
    void Save();

    int _counter = 1;
    bool _paused = false;
};
