/*
 * Shows a loading caption while the main scene loads and the application starts, then fades out
 * and destroys its own object. Enabling it sets off two coroutines side by side: one animates the
 * caption, the other, Load, waits for the scene and then for AppCore's flag.
 */
#include "app/app_loader.h"

#include <string>

#include "app/app_consts.h"
#include "app/app_core.h"
#include "engine/assets/fields.h"
#include "engine/async/stream_waits.h"
#include "engine/async/waits.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Pennick::Brindle::AppCore {
namespace {

constexpr float DotSeconds = 0.3f;
constexpr int MostDots = 3;
constexpr float FadeSeconds = 0.5f;

} // namespace

void AppLoader::Describe(engine::TypeBuilder<AppLoader>& type) {
    type.RequiredField("loadingText", &AppLoader::_loadingText);
}

// Load dereferences this component for the fade without asking again.
void AppLoader::Validate() {
    if (GetComponent<engine::CanvasGroup>() == nullptr) {
        throw std::invalid_argument("the loader needs a CanvasGroup on its object");
    }
}

void AppLoader::OnCreated() {
    // Load still needs this object after the main scene has come in.
    GetSceneObject().KeepAcrossScenes();
}

void AppLoader::OnEnabled() {
    StartRoutine(LoadingTextAnimation());
    Load();
}

engine::Task<> AppLoader::Load() {
    co_await engine::NextFrame();
    try {
        co_await engine::Scene::Current().LoadAsync(AppConsts::GameProd);
    } catch (const std::exception& error) {
        engine::Runtime::Current().Fail(std::string("The main scene cannot be loaded: ") +
                                        error.what());
        // Leaves before the fade, so the loader's object is not destroyed here.
        co_return;
    }
    co_await engine::NextFrame();
    co_await engine::FirstValue(AppCore::AppInitialized().Where([](bool ready) { return ready; }));

    engine::Tweens::Fade(*GetComponent<engine::CanvasGroup>(), 0, FadeSeconds);
    // As long as the fade, which destroying the object earlier would cut short.
    co_await engine::Seconds(FadeSeconds);
    GetSceneObject().Destroy();
}

engine::Routine AppLoader::LoadingTextAnimation() {
    // Runs 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1; the loop has no end of its own.
    for (int dots = 1;; dots = dots % MostDots + 1) {
        co_await engine::Seconds(DotSeconds);
        _loadingText->SetText(AppConsts::Loading + std::string(dots, '.'));
    }
}

} // namespace Pennick::Brindle::AppCore
