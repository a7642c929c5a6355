#pragma once

#include "engine/scene/rect_transform.h"
#include "gui/gui_controller.h"

namespace Pennick::Brindle::AppManagers {
class MInput;
class MWorld;
} // namespace Pennick::Brindle::AppManagers

namespace Pennick::Brindle::Gui {

/// The screen of a running round. On a level that asks for it, a finger slides to and fro until
/// the player first steers or the screen closes.
class GameScreen : public Pennick::Gui::GuiController {
    ENGINE_TYPE(GameScreen, Pennick::Gui::GuiController)

public:
    static void Describe(engine::TypeBuilder<GameScreen>& type);
    void Validate() override;

    /// The hint, inactive in the template. Its second child is the finger.
    engine::RectTransform& TutorialSet() const { return *_tutorialSet; }

    engine::Ref<engine::SceneObject> tutorialFingerGO;

private:
    engine::Task<> Init() override;
    void CheckShowTutorial();

    engine::Ref<engine::RectTransform> _tutorialSet;
    engine::Ref<AppManagers::MWorld> _world;
    engine::Ref<AppManagers::MInput> _input;
};

} // namespace Pennick::Brindle::Gui
