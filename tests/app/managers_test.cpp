/*
 * Tests the managers one at a time: saved data, levels, cameras, sound, vibration, difficulty,
 * colour schemes and purchases. Most tests replace a config asset, boot the game and then execute
 * a manager's commands directly instead of playing rounds. What they check is the saved store, the
 * managers' values or what the recording audio and vibration devices have received. Expected
 * errors are taken from the log and compared by their text. The camera and missing reference tests
 * do without the game and place single managers in an empty scene.
 */
#include <functional>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/managers/m_camera.h"
#include "app/managers/m_collection.h"
#include "app/managers/m_color_schemes.h"
#include "app/managers/m_game.h"
#include "app/managers/m_sound.h"
#include "app/managers/m_vibrations.h"
#include "app/managers/m_world.h"
#include "engine/render/camera.h"
#include "engine/services/screen.h"
#include "engine/ui/page_scroller.h"
#include "game/register_types.h"
#include "screens/collection_screen.h"
#include "support/game/game_test.h"

namespace Pennick::Brindle::AppManagers {
namespace {

using Configs::SoundTypes;
using Configs::VibrationsTypes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Current();
}

class SavedDataTest : public GameTest {
protected:
    // Two upgrades, so a complete list of upgrade levels has two entries.
    SavedDataTest() {
        AddAsset("Configs/UpgradesConfig", R"({"type": "UpgradesConfig", "upgrades": [{}, {}]})");
    }

    /// One digit for each skin.
    std::string Unlocks() {
        std::string digits;
        for (const SkinItemData& skin : Data().SkinItemsData) {
            digits += skin.IsUnlocked ? '1' : '0';
        }
        return digits;
    }
};

// Plain values are written at the first start, while the lists wait until one of their commands is
// executed.
TEST_F(SavedDataTest, AFirstStartStoresTheDefaultsAndTheListsOnlyOnceTheyChange) {
    Boot();
    for (const char* key : {"Level", "Money", "BossDamage", "TutorialCompleted", "GamesPlayed",
                            "RoundsPlayed", "WinsInARow", "LosesInARow", "SelectedSkinId"}) {
        // The fallback of -1 tells a stored 0 from a key that is missing.
        EXPECT_EQ(Store().GetInt(key, -1), 0) << key;
    }
    EXPECT_EQ(Store().GetInt("SoundEnabled"), 1);
    EXPECT_EQ(Store().GetInt("VibrationEnabled"), 1);
    EXPECT_FALSE(Store().HasKey("SkinItemsData") || Store().HasKey("UpgradeLevels"));

    Data().UpgradeLevels[1] = 2;
    // The list is looked up in the store only after this command, which announces the changed
    // level.
    Data().OnUpgrade.Execute();
    // Item 2 is the third skin, so the third entry turns true; the first is unlocked by default.
    Data().OnItemUnlocked.Execute(Get<MCollection>().GetItem(2));
    EXPECT_EQ(Store().GetString("UpgradeLevels"), "[0,2]");
    EXPECT_THAT(
        Store().GetString("SkinItemsData"),
        testing::StartsWith(R"([{"IsUnlocked":true},{"IsUnlocked":false},{"IsUnlocked":true},)"));
}

// A list that cannot be read is replaced by its default and reported once. One that is merely too
// short is filled up in silence: "[4]" becomes 4 and 0. A negative level becomes 0. Entries beyond
// the known number are kept, and an empty entry counts as a locked skin, even for the first one.
TEST_F(SavedDataTest, StartsFromDamagedValuesAndLeavesTheOthersAlone) {
    struct Case {
        std::string skins, upgrades, unlocks;
        std::vector<int> levels;
        std::size_t errors;
    };
    for (const Case& c : {
             Case{"[{", R"(["x"])", "100000", {0, 0}, 2},
             {"", "null", "100000", {0, 0}, 2},
             {"[]", "[-3]", "100000", {0, 0}, 0},
             {R"([{"IsUnlocked":true},{"IsUnlocked":true}])", "[4]", "110000", {4, 0}, 0},
             {R"([{},{},{},{},{},{},{"IsUnlocked":true}])", "[1,2,3]", "0000001", {1, 2, 3}, 0},
         }) {
        SCOPED_TRACE(c.skins);
        SetSaved("SkinItemsData", c.skins);
        SetSaved("UpgradeLevels", c.upgrades);
        // A negative level is corrected to 0 without an error, as the cases that expect none show.
        SetSaved("Level", -1);
        // An undamaged neighbour, which has to survive whatever the lists hold.
        SetSaved("Money", 70);
        Boot();
        EXPECT_EQ(Unlocks(), c.unlocks);
        EXPECT_EQ(Data().UpgradeLevels.Items(), c.levels);
        EXPECT_EQ(Data().Level.Value(), 0);
        EXPECT_EQ(Data().Money.Value(), 70);
        const auto errors = TakeErrors();
        EXPECT_EQ(errors.size(), c.errors);
        EXPECT_THAT(errors, testing::Each(HasSubstr("couldn't get correct data")));
    }
}

// Each of the six entries is damaged in nine ways, which makes 54 boots. Only the damaged entry
// may fall back to its default.
TEST_F(SavedDataTest, AnyOneDamagedEntryCostsOnlyItself) {
    // The values as they stand in the save file. Each differs from its default, so that a
    // neighbour lost together with the damaged entry would be noticed. The list of skins is JSON
    // within a JSON string, hence the escaped quotes.
    const std::map<std::string, std::string> saved = {
        {"Level", "7"},
        {"Money", "900"},
        {"BossDamage", "12"},
        {"SelectedSkinId", "2"},
        {"SoundEnabled", "0"},
        {"SkinItemsData", R"("[{\"IsUnlocked\":true},{},{\"IsUnlocked\":true}]")"}};
    // Reads the running game's data under the same keys, with the skins as digits.
    const auto values = [this] {
        return std::map<std::string, std::string>{
            {"Level", std::to_string(Data().Level.Value())},
            {"Money", std::to_string(Data().Money.Value())},
            {"BossDamage", std::to_string(Data().BossDamage.Value())},
            {"SelectedSkinId", std::to_string(Data().SelectedSkinId.Value())},
            {"SoundEnabled", Data().SoundEnabled.Value() ? "1" : "0"},
            {"SkinItemsData", Unlocks()}};
    };
    const std::map<std::string, std::string> defaults = {
        {"Level", "0"},          {"Money", "0"},        {"BossDamage", "0"},
        {"SelectedSkinId", "0"}, {"SoundEnabled", "1"}, {"SkinItemsData", "100000"}};

    // A boss in the menu would take the damage that it can.
    SetLoadLevelInMenu(false);
    for (const auto& [damagedKey, ignored] : saved) {
        // Some of these are valid JSON of the wrong type or out of range. Others break the syntax
        // of the file itself, such as 9x00 and the last one, a string that is never closed.
        for (const std::string damage :
             {"true", "null", "[1]", R"({"a": 1})", "1e60", "7.5", "9x00", R"("nine")", R"("9)"}) {
            SCOPED_TRACE(damagedKey + " holds " + damage);
            std::string file = "{\n";
            for (const auto& [key, value] : saved) {
                file += fmt::format("  \"{}\": {},\n", key, key == damagedKey ? damage : value);
            }
            // The previous run is over before its save file is replaced, so the boot reads what is
            // written here.
            EndRun();
            // The entry after the damaged ones shows that reading goes on to the end of the file.
            SaveFolder().Write("save.json", file + "  \"GamesPlayed\": 3\n}\n");
            Boot();
            TakeErrors();

            auto expected = values();
            expected["Level"] = "7";
            expected["Money"] = "900";
            expected["BossDamage"] = "12";
            expected["SelectedSkinId"] = "2";
            expected["SoundEnabled"] = "0";
            // Three entries are saved, the middle one without a value, for six skins: whatever is
            // not stated is locked.
            expected["SkinItemsData"] = "101000";
            expected[damagedKey] = defaults.at(damagedKey);
            EXPECT_EQ(values(), expected);
            EXPECT_EQ(Data().GamesPlayed.Value(), 3);
        }
    }
}

using WorldTest = GameTest;

// Below the number of levels, the level is its own template, whatever the rule. With 5 levels,
// looping over all takes 13 to 13 - 10 = 3. Looping over the interval from 2 to 4 begins at its
// start: 5 gives 2, and 10 is 5 further on, which is 2 after a full turn of 3, and gives 4.
TEST_F(WorldTest, ChoosesTheTemplateByItsRuleOncePastTheLastLevel) {
    struct Case {
        std::string rule;
        int level;
        std::set<int> templates;
    };
    for (const Case& c : {Case{"RandomFromAll", 3, {3}},
                          {"RandomFromAll", 5, {0, 1, 2, 3, 4}},
                          {"LoopAll", 13, {3}},
                          {"RandomFromInterval", 5, {2, 3, 4}},
                          {"LoopInterval", 5, {2}},
                          {"LoopInterval", 10, {4}}}) {
        SCOPED_TRACE(c.rule);
        AddAsset("Configs/LevelsConfig", R"({"type": "LevelsConfig", "levels": 5,
            "interval": [2, 4], "whenAllLevelsCompletedChoose": ")" +
                                             c.rule + R"("})");
        Boot();
        std::set<int> chosen;
        // The random rules have to produce each of their templates and no other. If the draws are
        // even, 100 of them miss one of five about once in a billion runs.
        for (int i = 0; i < 100; ++i) {
            chosen.insert(Get<MWorld>().GetLevel(c.level));
        }
        EXPECT_EQ(chosen, c.templates);
    }
    // A negative index is both logged and thrown.
    EXPECT_THROW(Get<MWorld>().GetLevel(-1), std::out_of_range);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level index is less than 0!")));
}

TEST_F(WorldTest, OfOverlappingLoadsOnlyTheLastRemains) {
    Boot();
    // The second load begins before the first has had a frame to finish.
    const auto first = Get<MWorld>().LoadLevel();
    Data().Level = 2;
    const auto second = Get<MWorld>().LoadLevel();
    RunFrames(2);
    // The overtaken load has to end as well, or whoever waits for it would wait forever.
    EXPECT_TRUE(first.IsDone() && second.IsDone());
    const auto levels = GetScene().FindComponents<DataContainers::LevelData>();
    ASSERT_EQ(levels.size(), 1u);
    // Level 2 counts from 0 and its file from 1, hence the name.
    EXPECT_EQ(levels[0]->Name(), "3");
    EXPECT_EQ(Get<MWorld>().CurrentLevel.Value().Get(), levels[0]);
}

TEST_F(WorldTest, LoadsThatAreOvertakenEndWithTheFailureOfTheLast) {
    // A file that can be parsed but holds no level.
    AddAsset("Levels/3", "{}");
    // The last load fails at once, before the others have their templates, or when its own arrives.
    for (const int level : {-1, 2}) {
        SCOPED_TRACE(level);
        Boot();
        // The first two loads are for a level that exists and would succeed alone. As the third
        // replaces them and fails, they have to report its failure instead of a success with no
        // level.
        auto first = Get<MWorld>().LoadLevel();
        auto second = Get<MWorld>().LoadLevel();
        Data().Level = level;
        auto last = Get<MWorld>().LoadLevel();
        RunFrames(3);
        for (const engine::Task<>* load : {&first, &second, &last}) {
            ASSERT_TRUE(load->IsDone());
            EXPECT_ANY_THROW(load->Result());
        }
        EXPECT_FALSE(Get<MWorld>().LevelLoaded.Value());
        TakeErrors();
    }
}

// Works without the game's scene: it only registers the types, so that a test can place a manager
// by itself.
class CameraManagerTest : public EngineTest {
protected:
    CameraManagerTest() { game::RegisterTypes(Types()); }
};

TEST_F(CameraManagerTest, KeepsTheStartForWhicheverCameraIsCurrent) {
    engine::Screen::SetMetrics({.width = 1080, .height = 2400});
    auto& rig = Place(R"({"MCamera": {"mainCamera": "eye", "applyReferenceOrthographicSize": true},
        "children": [{"id": "eye", "position": [1, 2, 3], "Camera": {"orthographicSize": 8}}]})");
    MCamera& manager = *rig.GetComponent<MCamera>();
    const engine::Ref first = manager.MainCamera();
    // On a screen of the same width, 2400 is 1.25 times 1920, and the size of 8 grows by the same
    // factor to 10.
    EXPECT_FLOAT_EQ(first->orthographicSize, 10);

    // Replacing the camera with itself must not destroy it.
    manager.SetNewCamera(*first);
    RunFrames();
    EXPECT_TRUE(first);

    manager.SetNewCamera(Make<engine::Camera>());
    manager.ResetParent();
    // The new camera ends up under the manager's own object and stays at the origin, where it was
    // made.
    EXPECT_EQ(manager.CamT().Parent(), &rig.GetTransform());
    EXPECT_EQ(manager.CamT().Position(), engine::Vec3(0));
    // The start position is that of the first camera, (1, 2, 3), although a different one is now
    // current.
    manager.ResetPosition();
    RunFrames();
    EXPECT_EQ(manager.CamT().Position(), engine::Vec3(1, 2, 3));
    // The reference turns false once its object is gone, which shows that the replaced camera has
    // been destroyed.
    EXPECT_FALSE(first);
}

using MissingReferenceTest = CameraManagerTest;

// A manager names each reference it lacks, in a fixed order, and must then stay out of the
// registry, where others would find it half set up.
TEST_F(MissingReferenceTest, AManagerSaysWhatItLacksAndDoesNotRegister) {
    struct Case {
        std::string manager;
        std::function<bool()> isRegistered;
        std::vector<std::string> errors;
    };
    // The second case states two of the three references of the sound manager, so only the third
    // may be reported.
    const Case cases[] = {
        {R"("MSound": {})",
         [] { return bool(Managers::Resolve<MSound>()); },
         {"<b>[MSound]:</b> [SoundManager]: SoundConfig is not stated",
          "<b>[MSound]:</b> [SoundManager]: MusicSource is not stated",
          "<b>[MSound]:</b> [SoundManager]: SoundSource is not stated",
          "<b>[MSound]:</b> [SoundManager]: Couldn't initialize due to errors"}},
        {R"("MSound": {"soundsConfig": "Configs/SoundsConfig", "musicSource": "music"},
            "children": [{"id": "music", "AudioSource": {}}])",
         [] { return bool(Managers::Resolve<MSound>()); },
         {"<b>[MSound]:</b> [SoundManager]: SoundSource is not stated",
          "<b>[MSound]:</b> [SoundManager]: Couldn't initialize due to errors"}},
        {R"("MVibrations": {})",
         [] { return bool(Managers::Resolve<MVibrations>()); },
         {"<b>[MVibrations]:</b> [Vibrations] VibrationsConfig is not stated",
          "<b>[MVibrations]:</b> [Vibrations] Couldn't initialize due to errors"}},
        {R"("MCamera": {})",
         [] { return bool(Managers::Resolve<MCamera>()); },
         {"<b>[MCamera]:</b> [CameraManager]: Main camera is not stated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager);
        NewRun();
        // The constructor registered the types for the first run only, so each new run needs them
        // again.
        game::RegisterTypes(Types());
        Place("{" + c.manager + "}");
        RunFor(31);
        EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(c.errors));
        EXPECT_FALSE(c.isRegistered());
    }
}

using FeedbackTest = GameTest;

TEST_F(FeedbackTest, TheFacadesComplainUntilTheirManagersAreThere) {
    // Only started, so the managers have not registered yet. A call at this point has to be
    // reported and otherwise ignored.
    Start();
    Sound::PlaySound(SoundTypes::UIButtonClick);
    Vibrations::PlayVibration(VibrationsTypes::Light);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[MSound]: Action failed. Sound Manager is not initialized yet.",
                    "[MVibration]: Action failed. Vibration Manager is not initialized yet."));
}

TEST_F(FeedbackTest, SoundsAndMusicFollowTheirEntriesAndTheSavedSwitch) {
    // Sets up two different gaps: an entry without a clip, and a sound with no entry at all.
    AddAsset("Configs/SoundsConfig", R"({"type": "SoundsConfig",
        "sounds": {"LevelFailed": {}, "UIButtonClick": {"clip": "Sounds/Click"}},
        "music": {"DefaultMusic": {"clip": "Sounds/Win", "volume": 0.5}}})");
    Boot();
    Sound::PlaySound(SoundTypes::Collision);
    Sound::PlaySound(SoundTypes::LevelFailed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[SoundManager]: Collision sound is missing"),
                                          HasSubstr("sound audio clip is missing")));

    Sound::PlayMusic(Configs::MusicTypes::DefaultMusic);
    // The two failed sounds must not have reached the device, so the music is the first thing it
    // has recorded.
    const auto music = RecordedAudio().sounds.at(0);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->volume, 0.5f);
    Sound::PauseMusic();
    EXPECT_TRUE(music->paused);
    Sound::ResumeMusic();
    EXPECT_FALSE(music->paused);

    // The switch acts on the music that is playing by taking its volume to 0, and keeps new sounds
    // from starting. The click has a clip, so nothing else could hold it back.
    Data().SoundEnabled = false;
    Sound::PlaySound(SoundTypes::UIButtonClick);
    EXPECT_EQ(music->volume, 0);
    EXPECT_EQ(RecordedAudio().sounds.size(), 1u);
}

// Of two default pulses in the same frame the second is dropped. A custom one passes right after
// them with its own duration and strength, and a later frame lets a default pulse through again.
TEST_F(FeedbackTest, DefaultPulsesKeepTheirDistanceAndCustomOnesDoNot) {
    using Vibration = RecordingDevice::Vibration;
    AddAsset("Configs/VibrationsConfig", R"({"type": "VibrationsConfig", "vibrations": {
        "Light": {}, "RoundWin": {"useCustom": true, "duration": 80, "strength": 200}}})");
    Boot();
    // Drops whatever the boot has recorded.
    RecordedDevice().vibrations.clear();
    for (const auto type : {VibrationsTypes::Light, VibrationsTypes::Light,
                            VibrationsTypes::RoundWin, VibrationsTypes::RoundLose}) {
        Vibrations::PlayVibration(type);
    }
    RunFrames();
    Vibrations::PlayVibration(VibrationsTypes::Light);
    EXPECT_THAT(RecordedDevice().vibrations,
                ElementsAre(Vibration{10, 10}, Vibration{80, 200}, Vibration{10, 10}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RoundLose vibration is missing")));
}

using DifficultyTest = GameTest;

// The first round is not counted in a streak. After that a win ends the streak of losses and the
// other way round, and a streak that reaches its threshold, 3 wins or 2 losses, is put back to 0
// at once: the wins go 1, 2, 0.
TEST_F(DifficultyTest, CountsStreaksAfterTheFirstRoundsAndResetsThemAtTheirThresholds) {
    AddAsset("Configs/DynamicDifficultyConfig", R"({"type": "DynamicDifficultyConfig",
        "matchesCoundStartAfter": 1, "winsInARowToIncreaseDifficulty": 3,
        "losesInARowToDecreaseDifficulty": 2})");
    Boot();
    struct Round {
        bool won;
        int wins, losses;
    };
    int played = 0;
    for (const Round& round : {Round{true, 0, 0},
                               {true, 1, 0},
                               {false, 0, 1},
                               {true, 1, 0},
                               {true, 2, 0},
                               {true, 0, 0},
                               {false, 0, 1},
                               {false, 0, 0}}) {
        Get<MGame>().OnRoundFinished.Execute(round.won);
        // The count is raised within the trace, and the next line relies on the new number.
        SCOPED_TRACE(++played);
        // The number of rounds includes the first, which no streak counts.
        EXPECT_EQ(Store().GetInt("RoundsPlayed"), played);
        EXPECT_EQ(Store().GetInt("WinsInARow"), round.wins);
        EXPECT_EQ(Store().GetInt("LosesInARow"), round.losses);
    }
}

class SchemeChoiceTest : public GameTest {
protected:
    // Three schemes and an interval of 2, which the rules below read as a number of levels or of
    // ended gameplays.
    void BootWithRule(const std::string& rule) {
        for (const char* name : {"A", "B", "C"}) {
            AddAsset(name, R"({"type": "ColorSchemeConfig"})");
        }
        AddAsset("Configs/ColorSchemesConfig", R"({"type": "ColorSchemesConfig", "interval": 2,
            "colorSchemes": ["A", "B", "C"], "changeLogic": ")" +
                                                   rule + R"("})");
        Boot();
    }

    /// The name of the scheme after another load; "-" for none.
    std::string Load() {
        Get<MWorld>().LoadLevel();
        // Gives the load time to finish, as the scheme is read right after.
        RunFrames(2);
        const auto scheme = Get<MColorSchemes>().CurrentScheme.Value();
        return scheme ? scheme->Name() : "-";
    }

    // The set keeps each name once and in order, so one that stays the same shows as a single
    // entry. If the draws are even, 30 of them miss one of three schemes about once in 64,000
    // runs.
    std::set<std::string> ManyLoads() {
        std::set<std::string> names;
        for (int i = 0; i < 30; ++i) {
            names.insert(Load());
        }
        return names;
    }
};

// Two levels share a scheme and the list starts again at its end: level 5 gives 5 / 2 = 2, the
// third scheme, and level 6 gives 3, which wraps round to the first.
TEST_F(SchemeChoiceTest, FollowsTheSavedLevel) {
    BootWithRule("ChangeWithLevelProgression");
    std::string names;
    for (int level = 0; level < 7; ++level) {
        Data().Level = level;
        names += Load();
    }
    EXPECT_EQ(names, "AABBCCA");
}

TEST_F(SchemeChoiceTest, DrawsAtEveryLoadOrOnlyAfterEnoughEndedGameplays) {
    BootWithRule("RandomEveryLevel");
    EXPECT_THAT(ManyLoads(), ElementsAre("A", "B", "C"));

    BootWithRule("RandomEveryXCompletedLevels");
    // One ended gameplay of the two needed, so there is no scheme yet.
    Get<MGame>().OnGameplayEnded.Execute(true);
    EXPECT_EQ(Load(), "-");
    // A loss counts as much as a win.
    Get<MGame>().OnGameplayEnded.Execute(false);
    const std::string drawn = Load();
    EXPECT_NE(drawn, "-");
    // A new count has begun and stands at one of two, so however many levels are loaded, the
    // scheme stays.
    Get<MGame>().OnGameplayEnded.Execute(true);
    EXPECT_THAT(ManyLoads(), ElementsAre(drawn));
}

using PurchaseTest = GameTest;

// The first skin is owned from the start and the second has a weight of 0, so only the third can
// be drawn. The price follows the number of skins owned on the page: 200 with one and 500 with
// two.
TEST_F(PurchaseTest, TakesMoneyOnlyForASkin) {
    AddAsset("Configs/CollectionPage1",
             R"({"type": "CollectionConfig", "skinPrices": [100, 200, 500],
        "skinItemConfigs": [{"preview": "Sprites/Skins/Classic", "weight": 1},
                            {"preview": "Sprites/Skins/Cool", "weight": 0},
                            {"preview": "Sprites/Skins/Party", "weight": 3}]})");
    Boot();
    MCollection& collection = Get<MCollection>();
    std::vector<int> bought;
    collection.OnItemBought.Subscribe([&](const auto& item) { bought.push_back(item->Id()); });

    // One short of the price of 200.
    Data().Money = 199;
    collection.BuyRandomSkinItem.Execute(0);
    EXPECT_THAT(bought, IsEmpty());

    Data().Money = 1000;
    collection.BuyRandomSkinItem.Execute(0);
    // Nothing can be drawn any more, so this purchase must not take money either.
    collection.BuyRandomSkinItem.Execute(0);
    EXPECT_THAT(bought, ElementsAre(2)) << "the skin that is left cannot be drawn";
    EXPECT_EQ(Data().Money.Value(), 800);
    EXPECT_EQ(collection.GetPrice(0), 500);
    // Nothing is owned on the second page, which therefore still asks its first price.
    EXPECT_EQ(collection.GetPrice(1), 100);
    EXPECT_THROW(collection.GetPrice(2), std::out_of_range);
}

TEST_F(PurchaseTest, APageWhoseWeightsNoDrawCanReachIsRefusedAtLoad) {
    // Were it loaded, every purchase on it would fail.
    AddAsset("Configs/CollectionPage1", R"({"type": "CollectionConfig", "skinPrices": [100],
        "skinItemConfigs": [{"preview": "Sprites/Skins/Classic", "weight": 1},
                            {"preview": "Sprites/Skins/Cool", "weight": 2147483647},
                            {"preview": "Sprites/Skins/Party", "weight": 1}]})");
    EXPECT_THAT([this] { Boot(); },
                testing::ThrowsMessage<std::exception>(HasSubstr(
                    "holds weights that add up to 2147483649, beyond the 2147483647 that a draw "
                    "can reach")));
}

TEST_F(PurchaseTest, OpensTheCollectionOnTheFirstAffordablePage) {
    Boot();
    // With no money, there is no page to open.
    Get<MCollection>().OpenIfAvailable.Execute();
    EXPECT_EQ(Opened<Gui::CollectionScreen>(), nullptr);
    Data().Money = 100;
    Get<MCollection>().OpenIfAvailable.Execute();
    // Pages count from 0, so this is the second one; 100 does not pay for the first.
    EXPECT_EQ(WaitFor<Gui::CollectionScreen>().scroll->CurrentPage(), 1);

    // The first skin is unlocked from the start, and the others cannot be drawn.
    AddAsset("Configs/CollectionPage1", R"({"type": "CollectionConfig", "skinPrices": [100],
        "skinItemConfigs": [{"preview": "Sprites/Skins/Classic", "weight": 1},
                            {"preview": "Sprites/Skins/Cool", "weight": 0},
                            {"preview": "Sprites/Skins/Party", "weight": 0}]})");
    // Leaves the game with this one page, so that no other can be opened in its place.
    OverrideScene(R"("MConfig": {"MConfig": {"collectionPages": ["Configs/CollectionPage1"]}})");
    // More than the price, so only the lack of a skin to draw can keep the screen closed.
    SetSaved("Money", 1000);
    Boot();
    Get<MCollection>().OpenIfAvailable.Execute();
    // Allows time for a screen to open, so that finding none means it was not asked for.
    RunFor(2);
    EXPECT_EQ(Opened<Gui::CollectionScreen>(), nullptr);
}

} // namespace
} // namespace Pennick::Brindle::AppManagers
