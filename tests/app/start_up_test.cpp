/*
 * Boots the game and loads its JSON configs, checking that good input leads to the lobby and bad
 * input is refused with a message that names the cause. The start-up tests first change assets,
 * saved values or the scene, then call Start or Boot, advance time and look at the scene, the
 * ready flag and the errors. The config tests do not start the game: they write small JSON assets,
 * load them through the current asset library and match the error text, down to the line and
 * field. The config tables reuse one asset name, so each load is followed by a release.
 */
#include <gmock/gmock.h>

#include "app/app_core.h"
#include "app/configs/color_scheme_config.h"
#include "app/configs/dynamic_difficulty_config.h"
#include "app/managers/m_config.h"
#include "app/managers/m_world.h"
#include "engine/assets/asset_library.h"
#include "engine/services/application.h"
#include "engine/ui/text.h"
#include "game/register_types.h"
#include "screens/lobby_screen.h"
#include "screens/special_button.h"
#include "screens/top_panel.h"
#include "support/game/game_test.h"

namespace Pennick::Brindle {
namespace {

using AppManagers::MWorld;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public GameTest {
protected:
    // Static and without arguments, so that it can be handed to RunUntil as a plain predicate as
    // well as called directly. It reads a flag of AppCore rather than of the fixture.
    static bool IsReady() { return AppCore::AppCore::AppInitialized().Value(); }
};

TEST_F(StartUpTest, GoesFromTheLoaderToTheLobby) {
    Start();
    ASSERT_NE(GetScene().Find("Loader"), nullptr);
    // Stops right where the flag turns true, before any further waiting, because the next two
    // checks are about that moment: the level is already there and the loader still covers it.
    ASSERT_TRUE(RunUntil(IsReady));
    EXPECT_TRUE(Get<MWorld>().CurrentLevel.Value()) << "the loader hides the level's load";
    EXPECT_NE(GetScene().Find("Loader"), nullptr);

    // The loader goes only between readiness and the lobby, so its absence is checked after this
    // wait and not before.
    WaitFor<Gui::LobbyScreen>();
    EXPECT_EQ(GetScene().Find("Loader"), nullptr);
    EXPECT_TRUE(engine::Analytics::IsInitialized());
    const TopPanel& panel = *Opened<TopPanel>();
    EXPECT_EQ(panel.LevelNumText().GetText(), "LEVEL 1");
    EXPECT_EQ(panel.MoneyText().GetText(), "0");
    EXPECT_FALSE(panel.RestartButton().IsActiveAndEnabled());
}

TEST_F(StartUpTest, TheGraphicsTierHasTheLastWordOnTheFrameRate) {
    // Only the Low tier names a frame rate, so the 30 expected below can come from no other tier
    // in this asset. The asset and the saved choice are both in place before Boot, which is when
    // they have to take effect.
    AddAsset("Configs/QualityConfig", R"({"type": "QualityConfig", "qualitySettingsDict": {
        "Low": {"GeneralTargetFps": "Fps30"}, "Medium": {}, "High": {}, "Ultra": {}}})");
    SetSaved("qualitySettings", 0);
    Boot();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
}

TEST_F(StartUpTest, AManagerThatAbortsOnlyDelaysTheLobbyWhileTheCaptionCounts) {
    // The null takes the config away from the difficulty manager, which makes it report the error
    // matched at the end of the test.
    OverrideScene(R"("MDynamicDifficulty": {"MDynamicDifficulty": {"difConfig": null}})");
    Start();
    // Shifts the samples off the multiples of 0.3 seconds. They fall at about 0.45, 0.75, 1.05 and
    // 1.35 seconds, so a caption that changes every 0.3 seconds is read in the middle of a step
    // and a frame more or less does not matter.
    RunFor(0.15f);
    std::vector<std::string> captions;
    for (int i = 0; i < 4; ++i) {
        RunFor(0.3f);
        captions.push_back(At("Loader").GetComponentInChildren<engine::RichTextLabel>()->GetText());
    }
    // Four samples are needed to see the count wrap: after three dots it returns to one, not to
    // none.
    EXPECT_THAT(captions, ElementsAre("Loading.", "Loading..", "Loading...", "Loading."));

    // With the 0.15 and four times 0.3 seconds above, about 29.35 seconds have passed by now and
    // the game must still be waiting. The lobby has to come after that, in spite of the error.
    RunFor(28);
    EXPECT_FALSE(IsReady());
    WaitFor<Gui::LobbyScreen>();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Difficulty config is not stated")));
}

TEST_F(StartUpTest, SaysWhyWhenItCannotGoOn) {
    // A case breaks the start through an asset, through the scene overrides, or both ways at once
    // if needed. The reason is only a part of the expected failure text, so it can leave out
    // wording that does not matter.
    struct Case {
        std::string asset, json, overrides, reason;
    };
    // A speed of 20 covers 20 * 0.1 = 2 in the longest frame, exactly the depth of the finish
    // line, which is why the first case expects 20 itself to be refused and not just values above
    // it.
    for (const Case& c : {
             // The first level's finish line is 2 deep, and a frame counts 0.1 seconds at most.
             Case{"Configs/CoreConfig",
                  R"({"type": "CoreConfig", "levelRewards": [10], "anotherFX": "Effects/Bite",
                      "alphaMat": "Materials/ToothDead", "speed": 20})",
                  "",
                  "speed: must be below 20, or a frame of 0.1 seconds runs past the finish's line"},
             {"Unused", "{}", R"("MWorld": {"active": false})", "the world manager is missing"},
             {"Levels/1", "{}", "", R"(Levels/1.json:1: field "LevelData" is required)"},
             {"Configs/DevConfig", "{", "", "Configs/DevConfig.json"},
         }) {
        SCOPED_TRACE(c.reason);
        AddAsset(c.asset, c.json);
        OverrideScene(c.overrides);
        Start();
        // The limit of 100 turns a start that hangs into a failed assertion. Quitting is awaited
        // first, since the failure text and the ready flag are judged on the final state.
        ASSERT_TRUE(RunUntil([this] { return GetRuntime().IsQuitting(); }, 100));
        // A quit that recorded no failure falls back to a text that holds none of the reasons, so
        // it shows up as an ordinary mismatch.
        EXPECT_THAT(GetRuntime().Failure().value_or(""), HasSubstr(c.reason));
        EXPECT_FALSE(IsReady());
        // The result is dropped on purpose: errors are expected from a start that fails, and the
        // reason has been checked through Failure above.
        TakeErrors();
    }
}

class ConfigTest : public EngineTest {
protected:
    // The type and component names in the JSON below belong to the game, so they are registered
    // before a test body places or loads anything.
    ConfigTest() { game::RegisterTypes(Types()); }
};

TEST_F(ConfigTest, TheManagerReportsEveryMissingAssetAndDoesNotRegister) {
    Place(R"({"MConfig": {"devConfig": "Configs/DevConfig", "collectionPages": [],
                          "upgradesConfig": "Configs/UpgradesConfig"}})");
    // ElementsAre fixes both number and order: the manager goes on after the first missing config,
    // names the second and ends with the summary. The empty collectionPages list adds no error of
    // its own.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CoreConfig is not stated"),
                                          HasSubstr("LevelsConfig is not stated"),
                                          HasSubstr("Couldn't initialize due to errors")));
    EXPECT_FALSE(Managers::Resolve<AppManagers::MConfig>());
}

TEST_F(ConfigTest, RefusesWhatTheGameCouldNotUseAndNamesTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("CoreConfig", "anotherFX": "Effects/Bite", "alphaMat": "Materials/ToothDead",
            "speed": 7)",
         R"(Broken.json:1: field "levelRewards" needs)"},
        {R"("CoreConfig", "levelRewards": [10], "anotherFX": "Effects/Bite",
            "alphaMat": "Materials/ToothDead")",
         R"(Broken.json:1: field "speed" must be above zero; left out, it is 0)"},
        {R"("LevelsConfig")",
         R"(Broken.json:1: field "levels" must be at least 1; left out, it is 0)"},
        {R"("LevelsConfig", "levels": 0)", "Broken.json:1: levels: must be at least 1"},
        {R"("LevelsConfig", "levels": 9, "interval": [5, 4],
            "whenAllLevelsCompletedChoose": "LoopInterval")",
         "Broken.json:1: interval[1]: ends at 4 before it begins, at 5"},
        {R"("LevelsConfig", "levels": 5, "interval": [-2, 4],
            "whenAllLevelsCompletedChoose": "RandomFromInterval")",
         "Broken.json:1: interval[0]: must lie from 0 to 4, the last of the 5 levels counted from "
         "0, not -2"},
        {R"("LevelsConfig", "levels": 5, "whenAllLevelsCompletedChoose": "LoopInterval",
            "interval": [0,
                         5])",
         "Broken.json:3: interval[1]: must lie from 0 to 4"},
        {R"("ColorSchemeConfig", "fogSettings": {"FogStart": 50,
            "FogEnd": 20})",
         "Broken.json:2: fogSettings.FogEnd: ends at 20 before FogStart begins, at 50"},
        // The file gives the start alone: the end that it leaves out is no line of its own.
        {R"("ColorSchemeConfig", "fogSettings": {"Fog": true,
            "FogStart": 400})",
         R"(Broken.json:2: fogSettings.FogStart: field "FogEnd" ends at 300 before FogStart )"
         "begins, at 400"},
        {R"("DynamicDifficultyConfig", "minMaxDifficulties": [2, 1])",
         "Broken.json:1: minMaxDifficulties[1]: ends at 1 before it begins, at 2"},
        {R"("DynamicDifficultyConfig", "winsInARowToIncreaseDifficulty": 0)",
         "Broken.json:1: winsInARowToIncreaseDifficulty: must be at least 1, not 0"},
        {R"("CoreConfig", "levelRewards": [10], "anotherFX": "Effects/Bite",
            "alphaMat": "Materials/ToothDead", "speed": 7, "leftBorder": 1, "rightBorder": -1)",
         "Broken.json:2: rightBorder: ends at -1 before leftBorder begins, at 1"},
        {R"("CollectionConfig", "skinItemConfigs": [{"preview": "Sprites/Skins/Classic"}])",
         R"(Broken.json:1: field "skinPrices" needs)"},
        {R"("CollectionConfig", "skinPrices": [1],
            "skinItemConfigs": [{"preview": "Sprites/Skins/Classic", "weight": 0}])",
         "Broken.json:2: skinItemConfigs: needs a skin with a positive weight"},
        {R"("CollectionConfig", "skinPrices": [1], "skinItemConfigs": [{"weight": 1}])",
         R"(Broken.json:1: skinItemConfigs[0]: field "preview" is required)"},
        {R"("ColorSchemesConfig")", R"(Broken.json:1: field "colorSchemes" needs)"},
        {R"("ColorSchemesConfig", "changeLogic": "ChangeWithLevelProgression", "interval": 0,
            "colorSchemes": ["Scheme"])",
         "Broken.json:1: interval: must be at least 1"},
    };
    // The last case refers to this asset. It has to exist and load, or the error would be about
    // the reference and not about the interval.
    AddAsset("Scheme", R"({"type": "ColorSchemeConfig"})");
    for (const auto& [json, mistake] : cases) {
        AddAsset("Broken", R"({"type": )" + json + "}");
        EXPECT_THAT([] { engine::AssetLibrary::Current().LoadFile("Broken.json"); },
                    testing::ThrowsMessage<engine::AssetError>(HasSubstr(mistake)))
            << json;
        // A case that loads after all must not stand in for the next one.
        engine::AssetLibrary::Current().ReleaseUnused();
    }
}

/// A bound lies where the game stops working: each value on its working side loads, and each one
/// beyond it is refused at its line.
TEST_F(ConfigTest, EveryBoundLiesWhereTheGameStopsWorking) {
    struct Bound {
        /// The asset, with "@" where the value goes.
        std::string json;
        // Kept as text, so that a value such as -20.5 reaches the parser exactly as written. All
        // refused values of a bound share one mistake, so where there are two of them, as with -1
        // and 5, the expected text stops before it quotes the value.
        std::vector<std::string> working, refused;
        std::string mistake;
    };
    const std::string core = R"({"type": "CoreConfig", "levelRewards": [10], "speed": 7,
        "anotherFX": "Effects/Bite", "alphaMat": "Materials/ToothDead", )";
    // Also left open, but inside the object of the scene node. What is appended brings the
    // component's own object and then one more brace, hence the two after the "@".
    const std::string scroller = R"({"rect": {}, "Image": {}, "CustomHorizontalScroller": )";
    const Bound bounds[] = {
        // No explosion, and a camera that keeps to the middle of the road.
        {core + R"("explosionRadius": @})",
         {"0", "0.01"},
         {"-0.01"},
         "Bounded.json:2: explosionRadius: must be at least zero, not -0.01"},
        {core + R"("camSpeed": @})", {"0"}, {"-1"}, "camSpeed: must be at least zero"},
        {core + R"("attackInterval": @})", {"0.01"}, {"0"}, "attackInterval: must be above zero"},
        // Linear fog from behind the camera, and one that ends where it starts.
        {R"({"type": "ColorSchemeConfig", "fogSettings": {"FogStart": -20, "FogEnd": @}})",
         {"10", "-20"},
         {"-20.5"},
         "fogSettings.FogEnd: ends at -20.5 before FogStart begins"},
        {R"({"SceneEnvironment": {"fogStart": -20, "fogEnd": @}})",
         {"10", "-20"},
         {"-21"},
         "SceneEnvironment.fogEnd: ends at -21 before fogStart begins"},
        {R"({"type": "OfflineBonusConfig", "secondsForGenerateBonus": @})",
         {"0"},
         {"-1"},
         "secondsForGenerateBonus: must be at least zero"},
        // The share of its speed that a carousel keeps after a second.
        {R"({"rect": {}, "children": [{"id": "Content", "rect": {}}],
             "CarouselHorizontalScroller": {"content": "Content",
                                            "inertia": {"Condition": true, "Value": @}}})",
         {"0", "0.135", "1"},
         {"-0.1", "1.01"},
         "CarouselHorizontalScroller.inertia.Value: must be from 0 to 1"},
        {scroller + R"({"inertia": @}})",
         {"0", "0.5"},
         {"-0.1"},
         "CustomHorizontalScroller.inertia: must be at least zero"},
        {scroller + R"({"magnetPosition": @}})",
         {"0", "1"},
         {"-0.25", "1.5"},
         "CustomHorizontalScroller.magnetPosition: must be from 0 to 1"},
        {R"({"rect": {}, "children": [{"id": "Pages", "rect": {}}],
             "PageScroller": {"content": "Pages", "snapSeconds": @}})",
         {"0"},
         {"-0.1"},
         "PageScroller.snapSeconds: must be at least zero"},
        {R"({"ParticleEmitter": {"model": "Models/Crumb", "materials": ["Materials/Sweet"],
             "lifetime": [@, 1]}})",
         {"0"},
         {"-0.1"},
         "ParticleEmitter.lifetime[0]: must be at least zero"},
        // Refused, not corrected as they are edited.
        {R"({"type": "LevelsConfig", "levels": 5, "whenAllLevelsCompletedChoose": "LoopInterval",
             "interval": [@, 4]})",
         {"0", "4"},
         {"-1", "5"},
         "interval[0]: must lie from 0 to 4"},
        {R"({"type": "DynamicDifficultyConfig", "losesInARowToDecreaseDifficulty": @})",
         {"1"},
         {"0"},
         "losesInARowToDecreaseDifficulty: must be at least 1, not 0"},
    };
    // Works on a copy of the JSON, so that one bound can serve several values. Just the first "@"
    // is replaced, and a text without any makes replace throw std::out_of_range, which neither
    // expectation below accepts.
    const auto load = [this](const std::string& json, const std::string& value) {
        std::string asset = json;
        asset.replace(asset.find('@'), 1, value);
        AddAsset("Bounded", asset);
        const auto release = [] { engine::AssetLibrary::Current().ReleaseUnused(); };
        // Every value is loaded under the same name, so the asset is released whether the load
        // succeeds or throws; otherwise an earlier value could answer for the next. The exception
        // is passed on because the matcher for refused values needs it.
        try {
            engine::AssetLibrary::Current().LoadFile("Bounded.json");
        } catch (...) {
            release();
            throw;
        }
        release();
    };
    for (const Bound& bound : bounds) {
        SCOPED_TRACE(bound.json);
        for (const std::string& value : bound.working) {
            EXPECT_NO_THROW(load(bound.json, value)) << value;
        }
        for (const std::string& value : bound.refused) {
            EXPECT_THAT([&] { load(bound.json, value); },
                        testing::ThrowsMessage<engine::AssetError>(HasSubstr(bound.mistake)))
                << value;
        }
    }
}

TEST_F(ConfigTest, MakesTheDifficultiesWholeNumbers) {
    AddAsset("Difficulty", R"({"type": "DynamicDifficultyConfig",
        "minMaxDifficulties": [-1.7, 2.9], "winsInARowToIncreaseDifficulty": 1})");
    const auto difficulty = engine::LoadAsset<Configs::DynamicDifficultyConfig>("Difficulty");
    // The fraction is cut off towards zero: -1.7 becomes -1 and 2.9 becomes 2. Rounding down would
    // give -2 and 2, rounding to the nearest -2 and 3, so the two inputs tell these apart.
    EXPECT_EQ(difficulty->minMaxDifficulties, engine::Vec2(-1, 2));
}

} // namespace
} // namespace Pennick::Brindle
