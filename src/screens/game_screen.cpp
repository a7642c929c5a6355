/*
 * Shows the steering hint on levels that ask for it. Init resolves the input and the world before
 * CheckShowTutorial reads the current level, and one shared disposable takes the hint away again.
 */
#include "screens/game_screen.h"

#include "app/managers/m_input.h"
#include "app/managers/m_world.h"
#include "engine/assets/fields.h"
#include "engine/tween/tween.h"

namespace Pennick::Brindle::Gui {
namespace {

constexpr int FingerIndex = 1;
constexpr float FingerEndX = 200;
constexpr float SwipeSeconds = 1;

} // namespace

void GameScreen::Describe(engine::TypeBuilder<GameScreen>& type) {
    type.RequiredField("tutorialSet", &GameScreen::_tutorialSet)
        .Field("tutorialFingerGO", &GameScreen::tutorialFingerGO);
}

void GameScreen::Validate() {
    GuiController::Validate();
    // The finger has index 1, so a set with a single child is refused.
    if (_tutorialSet->ChildCount() <= FingerIndex) {
        throw engine::FieldError("tutorialSet", "needs the finger as its second child");
    }
}

engine::Task<> GameScreen::Init() {
    _input = co_await Managers::ResolveAsync<AppManagers::MInput>();
    _world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    CheckShowTutorial();
}

void GameScreen::CheckShowTutorial() {
    if (!_world->CurrentLevel.Value()->showTutor) {
        return;
    }
    const engine::Ref finger = _tutorialSet->Child(FingerIndex);
    const engine::Vec3 start = finger->LocalPosition();
    // Slides from the starting x to 200 in one second and back in the next, without end, so only
    // Kill stops it.
    const engine::Tween swipe = engine::Tweens::LocalMoveX(*finger, FingerEndX, SwipeSeconds)
                                    .SetLoops(engine::Tween::Forever, engine::Loop::Yoyo);
    _tutorialSet->GetSceneObject().SetActive(true);

    // The tween is killed first, or it would go on moving the finger after its position is
    // restored. The references are tested because the objects may be gone when the screen's
    // lifetime ends.
    const auto hint = engine::Subscription::OnDispose([set = _tutorialSet, finger, start, swipe] {
        swipe.Kill();
        if (set && finger) {
            set->GetSceneObject().SetActive(false);
            finger->SetLocalPosition(start);
        }
    });
    hint.AddTo(LifetimeDisposables());
    _input->OnJoystickHold.Skip(1)
        .First()
        .Subscribe([hint] { hint.Dispose(); })
        .AddTo(LifetimeDisposables());
}

} // namespace Pennick::Brindle::Gui
