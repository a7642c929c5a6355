#pragma once

#include "engine/async/task.h"
#include "engine/reactive/property.h"
#include "utilities/logging_behaviour.h"

namespace Pennick::Brindle::AppCore {

/// Starts the application: waits for the managers and the systems, loads the level behind the
/// menu if that is asked for, and opens the top panel and the lobby. The managers must be created
/// before its first frame. A start that cannot succeed ends the run with its reason.
class AppCore : public Sorvane::Utilities::LoggingBehaviour {
    ENGINE_TYPE(AppCore, Sorvane::Utilities::LoggingBehaviour)

public:
    /// Turns true, for good, when the loader may give way.
    static engine::ReadOnlyProperty<bool> AppInitialized();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    engine::Task<> Start();
    void SetAppParameters();
    engine::Task<> LoadLevelBehindMenu();
    engine::Task<> OpenMenu();
};

} // namespace Pennick::Brindle::AppCore
