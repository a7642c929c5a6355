#pragma once

#include "utilities/logging_behaviour.h"

namespace Pennick::Brindle::AppCore {

/// Makes the main scene's settings known to the whole run, from the moment it is created.
class AppParameters : public Sorvane::Utilities::LoggingBehaviour {
    ENGINE_TYPE(AppParameters, Sorvane::Utilities::LoggingBehaviour)

public:
    static void Describe(engine::TypeBuilder<AppParameters>& type);

    /// Whether the level is loaded behind the lobby, or only when its round is launched.
    static bool LoadLevelInMenu();

private:
    void OnCreated() override;

    bool _loadLevelInMenu = false;
};

} // namespace Pennick::Brindle::AppCore
