/*
 * Takes the game from its first frame to the lobby in one coroutine, Start. Managers come first,
 * then the systems, then the level if wanted; after that the initialized flag is raised, for which
 * the loader waits, and the menu opens. A standard exception from any of these steps ends in
 * Runtime::Fail.
 */
#include "app/app_core.h"

#include <stdexcept>

#include "app/app_parameters.h"
#include "app/gui_contract.h"
#include "app/managers/m_world.h"
#include "ecs/systems.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/environment.h"
#include "engine/services/analytics.h"
#include "engine/services/application.h"
#include "screens/lobby_screen.h"
#include "screens/top_panel.h"

namespace Pennick::Brindle::AppCore {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float CoveredSeconds = 0.5f;
constexpr float UncoverSeconds = 0.5f;

struct State {
    engine::Property<bool> initialized;
};

} // namespace

engine::ReadOnlyProperty<bool> AppCore::AppInitialized() {
    return engine::RunScoped<State>().initialized.AsReadOnly();
}

void AppCore::OnCreated() {
    GetSceneObject().KeepAcrossScenes();
    engine::Analytics::Initialize();
}

// The task is dropped here, so nobody awaits its outcome; Start has to catch its own exceptions.
void AppCore::OnFirstFrame() {
    Start();
}

engine::Task<> AppCore::Start() {
    try {
        SetAppParameters();
        co_await Managers::AllManagersRegistration();
        co_await Quellum::Core::Systems::AllSystemsInitialization();
        if (AppParameters::LoadLevelInMenu()) {
            co_await LoadLevelBehindMenu();
        }
        // Stays false when an earlier step throws, which keeps the loader in place. A failure in
        // OpenMenu comes after it has turned true.
        engine::RunScoped<State>().initialized = true;
        co_await OpenMenu();
    } catch (const std::exception& error) {
        engine::Runtime::Current().Fail(std::string("The game cannot start: ") + error.what());
    }
}

void AppCore::SetAppParameters() {
    engine::Application::SetTargetFrameRate(FramesPerSecond);
    // Debug builds skip this and keep their log output and multi-touch setting.
    if (!engine::Application::IsDebugBuild()) {
        engine::Input::SetMultiTouchEnabled(false);
        engine::Log::SetOutputEnabled(false);
    }
}

engine::Task<> AppCore::LoadLevelBehindMenu() {
    const auto world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    // Start catches this and puts the reason into the run's failure message.
    if (!world) {
        throw std::runtime_error("the world manager is missing");
    }
    co_await world->LoadLevel();
    engine::Environment::RefreshLighting();
}

engine::Task<> AppCore::OpenMenu() {
    const auto gui = co_await ResolveGui();
    gui->DoFadeIn.Execute({0});
    co_await engine::Seconds(CoveredSeconds);
    // Not awaited: the top panel and the lobby are requested right after the fade is triggered,
    // without waiting out its half second.
    gui->DoFadeOut.Execute({UncoverSeconds});

    const auto manager = gui->GuiManager.Value();
    manager->TryGetOrCreate<TopPanel>(DisplayMode::Persistent);
    manager->TryGetOrCreate<Gui::LobbyScreen>(DisplayMode::Screen);
}

} // namespace Pennick::Brindle::AppCore
