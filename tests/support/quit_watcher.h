#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

/// Runs a check when the application quits, after everything made before it has heard so.
class QuitWatcher : public engine::Behaviour {
    ENGINE_TYPE(QuitWatcher, engine::Behaviour)

public:
    std::function<void()> onQuit;

private:
    void OnApplicationQuit() override { onQuit(); }
};
