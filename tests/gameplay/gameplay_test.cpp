/*
 * Builds the small game in which the gameplay tests run, with its scene, configs and templates
 * held as JSON text. The constructor adds these assets, starts the runtime and subscribes to the
 * game's events once for the whole test. Load fills the blanks of the level text, stores it under
 * a fresh number and has the world manager load it; Play then starts a round with a finger on the
 * stick. Frames drive everything from there, and RunToEnd steps them until the event handler has
 * put an entry in results.
 */
#include "gameplay/gameplay_test.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/managers/m_config.h"
#include "app/managers/m_world.h"
#include "engine/input/input_feed.h"
#include "framework/container.h"
#include "game/register_types.h"
#include "gui/cgui.h"

namespace Pennick::Glimtrail {
namespace {

// The radius equals maxMagnitude in the scene's MInput, so moving the finger by StickRadius is a
// full push.
constexpr engine::Vec2 StickBase{200, 300};
constexpr float StickRadius = 100;

// The camera's position must agree with CameraStart, and the name Rig is what tests compare the
// camera's parent with. One object, stick, fills all four roles that MInput asks for.
constexpr const char* Scene = R"({"children": [
    {"name": "Rig", "children": [
        {"id": "camera", "position": [0, 8, -10], "Camera": {}}]},
    {"id": "stick", "rect": {}, "CanvasGroup": {}, "Text": {}},
    {"MConfig": {"devConfig": "Test/Dev", "coreConfig": "Test/Core",
                 "levelsConfig": "Test/Levels", "upgradesConfig": "Test/Upgrades",
                 "collectionPages": []}},
    {"MData": {}}, {"MWorld": {}}, {"MRateUs": {}}, {"MGame": {}},
    {"MCamera": {"mainCamera": "camera"}},
    {"MVibrations": {"vibrationsConfig": "Test/Vibrations"}},
    {"MInput": {"useJoyStick": true, "isStatic": true, "maxMagnitude": 100, "stick": "stick",
                "stickArea": "stick", "joystickGroup": "stick", "inputDebug": "stick"}}
]})";

// Expected numbers in the tests rest on these values: a speed of 5 puts the runner at z = 5 after
// one second, and a jump rises to 2.
constexpr const char* CoreConfig = R"({
    "type": "CoreConfig", "levelRewards": [1], "speed": 5, "jumpHeight": 2,
    "anotherFX": "Test/Bite", "alphaMat": "Test/Dead"})";

// The durations must match JoinPulse and DeathPulse and differ from each other, because PulseCount
// tells pulses apart by length alone.
constexpr const char* Vibrations = R"({"type": "VibrationsConfig", "vibrations": {
    "Light": {"useCustom": true, "duration": 11, "strength": 50},
    "RoundLose": {"useCustom": true, "duration": 44, "strength": 50}}})";

// A tooth has two triggers of the same size, so one obstacle can touch it twice. The chips start
// inactive, which lets a test see the death effect being switched on.
constexpr const char* Tooth = R"({
    "CRecruit": {"renderer": "model", "actionCollider": "action", "recruitCollider": "second",
                 "anim": ".", "healthyTeeth": "model", "deathFX": "chips"},
    "Animator": {"machine": "Test/Moves"},
    "children": [
        {"id": "model", "MeshRenderer": {"model": "Models/Chip"}},
        {"id": "chips", "active": false},
        {"id": "action", "SphereCollider": {"isTrigger": true, "radius": 0.25}},
        {"id": "second", "SphereCollider": {"isTrigger": true, "radius": 0.25}}]})";

/// Serves the teeth and the jaw: each trigger leads to the state of its name.
constexpr const char* Moves = R"({
    "type": "StateMachine", "triggers": ["Hit", "Jump", "Eat", "Win"], "booleans": ["IsRunning"],
    "states": {"Idle": null, "Hit": null, "Jump": null, "Eat": null, "Win": null},
    "transitions": [{"to": "Hit", "when": "Hit"}, {"to": "Jump", "when": "Jump"},
                    {"to": "Eat", "when": "Eat"}, {"to": "Win", "when": "Win"}]})";

// This is the state of a part still in place; one that breaks off becomes non-kinematic and gets
// its collider enabled.
constexpr const char* Debris =
    R"({"RigidBody": {"isKinematic": true}, "BoxCollider": {"size": 0.4, "enabled": false}})";

// Names with a dollar sign are blanks that ToJson fills, and the text is not valid JSON before
// that. All that belongs to the fight hangs under "end", so it moves along with finishZ. The floor
// there has its top at y = -0.5, below the road, and catches what falls off.
constexpr const char* Level = R"({
    "LevelData": {"jawAttackPoint": "attack", "camFinalView": "view", "boss": "boss"},
    "children": [
        {"id": "runner",
         "CRunner": {"leftRoadBorder": -4, "rightRoadBorder": 4, "actionCollider": "front"},
         "CCrowd": {"recruitsContainer": "teeth", "crowdMat": "Test/Member", "runner": "."},
         "CCameraAttacher": {"cam": $camera},
         "children": [{"id": "teeth", "children": [$teeth]},
                      {"id": "front", "SphereCollider": {"isTrigger": true, "radius": 0.25}}]},
        {"name": "road", "children": [$road]},
        {"id": "ownCamera", "position": [0, 3, -4], "Camera": {}},
        {"name": "end", "position": [0, 0, $finishZ], "children": [
            {"position": [0, -1, 0], "BoxCollider": {"size": [60, 1, 80]}},
            {"CFinish": {"jaw": "jaw"}, "children": [
                {"position": [0, 0, 1], "BoxCollider": {"isTrigger": true, "size": [8, 9, 2]}},
                {"position": [0, 0, 1], "BoxCollider": {"isTrigger": true, "size": [8, 9, 2]}}]},
            {"id": "jaw", "position": [0, 0, 6], "rotation": [0, 180, 0],
             "Animator": {"machine": "Test/Moves"},
             "CJaw": {"anim": ".", "targetPoint": "mouth", "explosionPoint": "mouth",
                      "healthyTeethes": [$healthy], "brokenTeeth": [$broken],
                      "upperPart": "upper", "bottomPart": "bottom"},
             "children": [{"id": "mouth", "position": [0, 0.5, 1]},
                          {"id": "upper", "template": "Test/Debris", "position": [0, 2, 0]},
                          {"id": "bottom", "template": "Test/Debris", "children": [$slots]}]},
            {"id": "attack", "position": [0, 1, 10]},
            {"id": "view", "position": [6, 5, 12], "rotation": [10, -40, 0]},
            {"id": "boss", "position": [1, 0, 20],
             "CBoss": {"Health": $health, "damage": $damage, "piecesContainer": "pieces",
                       "healthText": "text", "fill": "bar", "cg": "bar", "explosionFX": "crumbs"},
             "children": [{"id": "pieces", "children": [$pieces]},
                          {"id": "crumbs", "active": false},
                          {"id": "text", "rect": {}, "RichTextLabel": {}},
                          {"id": "bar", "rect": {}, "Image": {}, "CanvasGroup": {"alpha": 0}}]}]}]})";

std::string Json(const Vec3& vector) {
    return fmt::format("[{}, {}, {}]", vector.x, vector.y, vector.z);
}

/// `pattern` once for each number from 0, with commas between.
std::string Repeated(std::string_view pattern, int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) {
        // The pattern is known only at run time, hence fmt::runtime. Literal braces in it must be
        // doubled, and a count of 0 gives an empty text, which still fits between the brackets of
        // a JSON list.
        items.push_back(fmt::format(fmt::runtime(pattern), i));
    }
    return fmt::format("{}", fmt::join(items, ","));
}

std::string Teeth(const std::vector<Vec3>& places) {
    std::vector<std::string> teeth;
    for (const Vec3& place : places) {
        // Joined by hand rather than with a format, so the braces of the JSON need no doubling.
        teeth.push_back(R"({"template": "Test/Tooth", "position": )" + Json(place) + "}");
    }
    return fmt::format("{}", fmt::join(teeth, ","));
}

} // namespace

std::string TestLevel::ToJson() const {
    // The index {0} serves both as the name's ending, which $healthy and $broken refer to, and as
    // the x of the slot.
    constexpr std::string_view Slot = R"(
        {{"id": "healthy{0}", "template": "Test/Debris", "active": false, "position": [{0}, 1, 0]}},
        {{"id": "broken{0}", "template": "Test/Debris", "active": false, "position": [{0}, 1, 0]}})";
    // The order matters: $healthy has to be filled before $health, since a search for the shorter
    // name would stop at the longer one, which stands earlier in the text.
    const std::pair<std::string_view, std::string> blanks[] = {
        {"$camera", hasOwnCamera ? R"("ownCamera")" : "null"},
        {"$teeth", Teeth(teeth)},
        {"$road", fmt::format("{}", fmt::join(road, ","))},
        {"$finishZ", std::to_string(finishZ)},
        {"$healthy", Repeated(R"("healthy{}")", slots)},
        {"$broken", Repeated(R"("broken{}")", slots)},
        {"$slots", Repeated(Slot, slots)},
        {"$health", std::to_string(bossHealth)},
        {"$damage", std::to_string(bossDamage)},
        {"$pieces", Repeated(R"({{"template": "Test/Debris", "position": [0, 0.5, {}]}})", 10)},
    };
    std::string json = Level;
    for (const auto& [blank, text] : blanks) {
        // Only the first place is filled, so a blank may occur once in the level. If it isn't
        // found, replace throws std::out_of_range.
        json.replace(json.find(blank), blank.size(), text);
    }
    return json;
}

// The assets, the recording device and the component types have to be in place before Start, which
// loads the scene that uses them.
GameplayTest::GameplayTest() {
    AddAsset("Scenes/Test", Scene);
    AddAsset("Test/Core", CoreConfig);
    AddAsset("Test/Dev", R"({"type": "DevConfig"})");
    AddAsset("Test/Upgrades", R"({"type": "UpgradesConfig", "upgrades": []})");
    AddAsset("Test/Levels", R"({"type": "LevelsConfig", "levels": 1000,
                                "whenAllLevelsCompletedChoose": "LoopAll"})");
    AddAsset("Test/Vibrations", Vibrations);
    AddAsset("Test/Tooth", Tooth);
    AddAsset("Test/Moves", Moves);
    AddAsset("Test/Debris", Debris);
    AddAsset("Test/Bite", "{}");
    AddAsset("Test/Member", R"({"type": "Material", "shader": "Shaders/Lit"})");
    AddAsset("Test/Dead", R"({"type": "Material", "shader": "Shaders/Lit"})");

    GetRuntime().Provide<engine::DeviceBackend>(device);
    game::RegisterTypes(Types());
    GetRuntime().Start("Test");
    // The game flow waits for this contract, and uses it only for what these tests leave out.
    Tarnwick::Common::Modules::All().Register(std::make_shared<Gui::CGUI>());
    RunFrames(3);
    // Both subscriptions are on the game manager, which stays when a level is replaced. They are
    // therefore made here and not in Load, where each further level would add another.
    Game().OnGameplayEnded.Subscribe([this](bool victory) { results.push_back(victory); });
    Game().OnFinishLineReached.Subscribe([this] { ++finishCount; });
}

void GameplayTest::Load(const TestLevel& level) {
    // A new number each time, because a template that is in use is not read again.
    engine::Property<int>& number = The<Brindle::AppManagers::MData>().Level;
    number = number.Value() + 1;
    // The asset's number is one above the Level property: with Level at 4, the level is read from
    // Levels/5.
    AddAsset(fmt::format("Levels/{}", number.Value() + 1), level.ToJson());
    const engine::Task<> load = The<Brindle::AppManagers::MWorld>().LoadLevel();
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    load.Result();
    // Cleared only after loading, so nothing that the old level reported on its way out counts for
    // the new one.
    results.clear();
    finishCount = 0;
}

void GameplayTest::Play(const TestLevel& level) {
    // A finger may still be down from an earlier Play. Lifting it first makes the FingerDown below
    // a fresh touch, centred on the stick, so no earlier steering carries over.
    Lift();
    Load(level);
    Game().OnGameplayStarted.Execute();
    engine::InputFeed::FingerDown(0, StickBase);
}

void GameplayTest::Steer(float x) {
    // The finger is placed from the base and not from where it last was, so calls don't add up:
    // Steer(0.15f) puts it at (215, 300) every time.
    engine::InputFeed::FingerMove(0, StickBase + engine::Vec2(x * StickRadius, 0));
}

void GameplayTest::Lift() {
    engine::InputFeed::FingerUp(0, StickBase);
}

bool GameplayTest::RunToEnd(float frameSeconds) {
    // The limit is 60 seconds of game time, whatever the frame length. If the round is already
    // decided, no frame runs.
    for (float seconds = 0; results.empty() && seconds < 60; seconds += frameSeconds) {
        GetRuntime().Frame(frameSeconds);
    }
    // With no result after the limit, at() throws, so an undecided round fails the test instead of
    // passing for a loss.
    return results.at(0);
}

std::vector<Vec3> GameplayTest::Block(int count) {
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) {
        // Rows are centred on x = 0 and go backwards, with 0.5 between neighbours, so the teeth
        // touch but don't overlap. Tooth 0 stands at (-1, 0, 0) and tooth 7 at (0, 0, -0.5).
        places.push_back(Vec3(i % 5 - 2, 0, -(i / 5)) * 0.5f);
    }
    return places;
}

std::string GameplayTest::Obstacle(const Vec3& position, const std::string& fields,
                                   const Vec3& size) {
    // Doubled braces come out as single ones. The fields go in between those of CObstacle, and
    // with none given it keeps its defaults.
    return fmt::format(R"({{"position": {}, "CObstacle": {{{}}},
                            "children": [{{"BoxCollider": {{"isTrigger": true, "size": {}}}}}]}})",
                       Json(position), fields, Json(size));
}

std::string GameplayTest::RecruitPoint(const Vec3& position, const std::vector<Vec3>& teeth) {
    // The teeth are children of the point, so their places are relative to it.
    return fmt::format(R"({{"position": {}, "CRecruitPoint": {{}}, "children": [{}]}})",
                       Json(position), Teeth(teeth));
}

Brindle::Configs::CoreConfig& GameplayTest::Core() {
    return *The<Brindle::AppManagers::MConfig>().Core();
}

int GameplayTest::PulseCount(int milliseconds) const {
    // Load doesn't empty the recording, so the count covers all levels played in the test so far.
    return static_cast<int>(std::ranges::count(device->vibrations, milliseconds,
                                               &RecordingDevice::Vibration::milliseconds));
}

} // namespace Pennick::Glimtrail
