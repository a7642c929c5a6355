#pragma once

#include "engine/async/task.h"
#include "engine/scene/behaviour.h"

namespace engine {
class RichTextLabel;
}

namespace Pennick::Brindle::AppCore {

/// The boot scene's cover. It loads the main scene, and once the application is ready fades out
/// the canvas group on its own object and destroys that object. A main scene that cannot be loaded
/// ends the run with its reason.
class AppLoader : public engine::Behaviour {
    ENGINE_TYPE(AppLoader, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<AppLoader>& type);
    void Validate() override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    engine::Task<> Load();
    engine::Routine LoadingTextAnimation();

    engine::Ref<engine::RichTextLabel> _loadingText;
};

} // namespace Pennick::Brindle::AppCore
