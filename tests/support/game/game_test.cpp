/*
 * Gives the game small configs and levels of its own and plays it through its screens. Setters
 * only write assets or remember values; Start turns them into a new run, and Boot goes on to the
 * lobby. From there Play, RunToTheEnd and Continue lead through one round, each leaving the game
 * where the next expects it. All waiting goes through Await, which throws when its time is up.
 */
#include "support/game/game_test.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/managers/m_game.h"
#include "game/game.h"
#include "screens/fail_screen.h"
#include "screens/game_screen.h"
#include "screens/lobby_screen.h"
#include "screens/special_button.h"
#include "screens/win_screen.h"

using namespace Pennick::Brindle;
using AppManagers::MData;
using AppManagers::MGame;

namespace {

constexpr int LevelCount = 3;
// Simulated time, so 1200 frames at most, however long they take.
constexpr float PatienceSeconds = 20;
/// Longer than any screen takes to open.
constexpr float OpeningSeconds = 1.5f;

/// Two pages alike but for their skins, since a skin is on one page only.
constexpr const char* SkinPage = R"({{
  "type": "CollectionConfig", "skinPrices": [100, 200, 500],
  "skinItemConfigs": [
    {{"preview": "Sprites/Skins/{}", "weight": 1}},
    {{"preview": "Sprites/Skins/{}", "weight": 1}},
    {{"preview": "Sprites/Skins/{}", "weight": 1}}
  ]
}})";

// Reads from the shipped folder itself, past the files the test has laid over it; `value` throws
// if the file is missing.
std::string Shipped(const std::string& fileName) {
    return engine::FolderAssetSource(ShippedAssetFolder()).Read(fileName).value();
}

} // namespace

GameTest::GameTest() {
    // The shipped scene gets a second name because Start puts its own asset at Scenes/GameProd.
    // Without it, that asset would name itself as its template.
    AddAsset("Scenes/ShippedGameProd", Shipped("Scenes/GameProd.json"));
    AddAsset("Configs/LevelsConfig", fmt::format(R"({{
      "type": "LevelsConfig", "levels": {}, "whenAllLevelsCompletedChoose": "LoopAll"
    }})",
                                                 LevelCount));
    AddAsset("Configs/CollectionPage1", fmt::format(SkinPage, "Classic", "Cool", "Party"));
    AddAsset("Configs/CollectionPage2", fmt::format(SkinPage, "Robot", "Astronaut", "Wizard"));
    SetCoreConfig("");
    TinyLevel::AddSharedAssets([this](auto path, auto json) { AddAsset(path, json); });
    for (int number = 1; number <= LevelCount; ++number) {
        SetLevel(number, {});
    }
}

void GameTest::SetLevel(int number, const TinyLevel& level) {
    AddAsset(fmt::format("Levels/{}", number), level.Json());
}

void GameTest::SetCoreConfig(const std::string& members) {
    auto config = nlohmann::ordered_json::parse(R"({
      "type": "CoreConfig", "levelRewards": [100, 150, 200], "speed": 10, "flyTime": 0.1,
      "attackInterval": 0.1, "anotherFX": "TinyLevel/Effect", "alphaMat": "Materials/ToothDead"
    })");
    // Braces around the members make an object of them, so an empty text changes nothing.
    // `"speed": 3` replaces the 10 and keeps the rest. Each call starts from the defaults above,
    // so members of an earlier call are gone, and a nested value is replaced whole.
    config.update(nlohmann::ordered_json::parse("{" + members + "}"));
    AddAsset("Configs/CoreConfig", config.dump());
}

void GameTest::OverrideScene(const std::string& overrides) {
    // The comma joins the text to the "app" entry that Start writes before it; an empty text must
    // bring no comma, or the JSON would not parse.
    _overrides = overrides.empty() ? "" : "," + overrides;
}

void GameTest::SetLoadLevelInMenu(bool inMenu) {
    _loadLevelInMenu = inMenu;
}

void GameTest::SetSaved(std::string key, engine::StoredValue value) {
    _saved[std::move(key)] = std::move(value);
}

void GameTest::Start() {
    AddAsset("Scenes/GameProd", fmt::format(R"({{
      "template": "Scenes/ShippedGameProd",
      "overrides": {{"app": {{"AppParameters": {{"loadLevelInMenu": {}}}}} {}}}
    }})",
                                            _loadLevelInMenu, _overrides));

    // The store belongs to the run, so the values are written after the run begins and before the
    // game starts and can read them.
    NewRun(SaveFolder().Path());
    auto& store = engine::KeyValueStore::Current();
    // Taking the values out of `_saved` keeps a second Start from writing them over what the game
    // has saved since.
    for (const auto& [key, value] : std::exchange(_saved, {})) {
        if (const int* number = std::get_if<int>(&value)) {
            store.SetInt(key, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            store.SetFloat(key, *real);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
    game::Start(GetRuntime());
}

void GameTest::Boot() {
    Start();
    WaitFor<Gui::LobbyScreen>();
}

MData& GameTest::Data() {
    return Get<MData>();
}

Pennick::Gui::IGuiManager& GameTest::GuiManager() {
    return *ResolveGui().Result()->GuiManager.Value();
}

void GameTest::Play() {
    // Needs the lobby to be open already, as it is after Boot or Continue; there is no check for
    // null.
    Tap(*Opened<Gui::LobbyScreen>()->playBtn);
    WaitFor<Gui::GameScreen>();
}

bool GameTest::RunToTheEnd() {
    // Empty until the game reports an end, which tells a defeat from a round still going on.
    // Declared before the subscriptions, it outlives the callback that writes to it.
    std::optional<bool> victory;
    engine::SubscriptionGroup subscriptions;
    // Subscribed before the finger goes down, so that the end cannot come unheard.
    Get<MGame>().OnGameplayEnded.Subscribe([&](bool won) { victory = won; }).AddTo(subscriptions);
    Press(OpenRoad);
    Await("the end of the gameplay", [&] { return victory.has_value(); });
    Release();
    return *victory;
}

void GameTest::Continue() {
    Await("a result", [this] { return Opened<Gui::WinScreen>() || Opened<Gui::FailScreen>(); });
    // Either screen may have come, so the open one decides which button to tap. WaitFor then lets
    // its opening finish before the tap.
    Tap(Opened<Gui::WinScreen>() ? *WaitFor<Gui::WinScreen>().continueBtn
                                 : *WaitFor<Gui::FailScreen>().continueBtn);
    WaitFor<Gui::LobbyScreen>();
}

bool GameTest::PlayRound() {
    Play();
    const bool victory = RunToTheEnd();
    Continue();
    return victory;
}

Pennick::Gui::GuiControllerBase* GameTest::FindOpened(const engine::TypeInfo& type) {
    // The check of IsDone lets waiting begin before the interface is there: until then no screen
    // counts as open.
    return ResolveGui().IsDone() ? GuiManager().TryGet(type) : nullptr;
}

Pennick::Gui::GuiControllerBase& GameTest::WaitFor(const engine::TypeInfo& type) {
    Await(type.Name(), [&] { return FindOpened(type) != nullptr; });
    const engine::Ref screen = FindOpened(type);
    // Runs 90 frames even when the screen has long been open.
    RunFor(OpeningSeconds);
    return *screen;
}

void GameTest::Await(const std::string& what, const std::function<bool()>& done) {
    if (!RunUntil(done, PatienceSeconds)) {
        throw std::runtime_error(
            fmt::format("waited in vain for {}. {}", what, GetRuntime().Failure().value_or("")));
    }
}
