/*
 * Runs the content check over the shipped assets, edited in memory, and compares the mistakes it
 * returns with expected text. A case names a file, a text to find and its replacement;
 * ChangedAssets stores the result over the shipped file, and Check hands the whole set to
 * content::CheckContent. Since the unchanged assets must pass, a mistake comes from the edit, and
 * the tables of broken edits demand exactly one. The expected messages quote lines, child indices
 * and counts of the shipped files, so a change to those files can call for changes here.
 */
#include "check_content/content_check.h"

#include <array>

#include <gmock/gmock.h>

#include "check_content/unused_files.h"
#include "engine/assets/asset_node.h"
#include "engine/core/runtime.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The shipped assets with some of their files changed or added, as an author would.
class ChangedAssets {
public:
    /// Replaces the first `from` in a shipped file with `to`.
    ChangedAssets& Change(const std::string& fileName, const std::string& from,
                          const std::string& to) {
        // Reading goes through _assets, so a second change to the same file has to build on the
        // first. Chained edits depend on that, such as the two to Configs/LevelsConfig.json that
        // lower the count and the interval together.
        std::string text = _assets->Read(fileName).value();
        const std::size_t at = text.find(from);
        // A text that the shipped file no longer has would leave a case testing nothing, so it is
        // reported here with the file's name. The failure does not end the function: with `at` at
        // npos, the replace below throws std::out_of_range, and that ends the test.
        EXPECT_NE(at, std::string::npos) << fileName << " has no " << from;
        // One match is replaced, the one where find stopped. Where a file holds the same text
        // several times, a case gives a longer text or calls this again.
        _assets->files[fileName] = text.replace(at, from.size(), to);
        return *this;
    }

    // Stores the text whole, in place of whatever was stored under the name before. It does not
    // read the old file, so it serves for new names, where Change would already fail on value().
    ChangedAssets& Add(const std::string& fileName, const std::string& text) {
        _assets->files[fileName] = text;
        return *this;
    }

    // Takes the current text of the file, earlier changes included, and leaves the source as it
    // was. A name that cannot be read throws from value() before anything is stored.
    ChangedAssets& Copy(const std::string& fileName, const std::string& copyName) {
        return Add(copyName, _assets->Read(fileName).value());
    }

    // The check gets the shared source itself and not a snapshot of the edits. It can be called on
    // a temporary at the end of a chain, since that lives until the full expression ends.
    content::Mistakes Check() const { return content::CheckContent(_assets); }

private:
    /// Lists the added files too.
    class Assets : public TestAssets {
    public:
        // A file that nothing loads can be noticed only from this list, as no other file leads to
        // it. Without the added names, the tests of unused files would have nothing to find.
        std::vector<std::string> List() const override {
            std::vector<std::string> names = TestAssets::List();
            for (const auto& [name, text] : files) {
                // A changed shipped file is in both places, as `files` holds its new text, and
                // must still be listed once.
                if (std::ranges::count(names, name) == 0) {
                    names.push_back(name);
                }
            }
            // The additions were put at the end, so sorting brings them in among the shipped
            // names, and the order does not depend on which files were added.
            std::ranges::sort(names);
            return names;
        }
    };

    // Each ChangedAssets makes a source of its own, so the edits of one case do not reach the
    // next. A copy of a ChangedAssets would share it, as only the pointer would be copied.
    std::shared_ptr<Assets> _assets = std::make_shared<Assets>();
};

/// A spinner that turns by `turn` degrees a second between two Spikes2, for a level to place at
/// z = 50.
std::string SpinnerBetweenSpikes(const std::string& turn) {
    // `turn` is spliced in between the brackets, so it holds all three numbers, such as "0, 90, 0"
    // for 90 degrees a second about the upright axis. The text ends with a comma and so has to
    // stand before another child. Its two line breaks put the spinner and the spikes on three
    // lines in a row, which the line numbers in the expected messages count on.
    return R"({ "template": "Obstacles/Spinner", "position": [0, 0, 50], "CObstacle": { "rotateVector": [)" +
           turn + R"(] } },
              { "template": "Obstacles/Spikes2", "position": [-2.5, 0, 50] },
              { "template": "Obstacles/Spikes2", "position": [2.5, 0, 50] },)";
}

// The other tests stand on this one: if the unchanged files had a mistake, the cases that expect
// one message would get two, and those that expect none would fail for a reason that is not
// theirs.
TEST(ContentCheckTest, TheShippedAssetsPass) {
    EXPECT_THAT(ChangedAssets().Check(), IsEmpty());
}

TEST(ContentCheckTest, PassesALevelAddedAsTheGuideSays) {
    // The whole level of docs/content.md.
    const std::string level = R"({
      "LevelData": { "jawAttackPoint": "finish/attack", "camFinalView": "finish/view", "boss": "boss" },
      "children": [
        { "template": "Crowd/Runner" },
        { "template": "Road/Segment", "position": [0, 0, -10] },
        { "template": "Road/Lollipops", "position": [0, 0, 0] },
        { "template": "Road/Canes", "position": [0, 0, 40] },
        { "template": "Road/Cupcakes", "position": [0, 0, 80] },
        { "template": "Road/Gumdrops", "position": [0, 0, 120] },
        { "template": "Recruits/Five", "position": [2, 0, 16] },
        { "template": "Obstacles/Spinner", "position": [-2, 0, 30], "CObstacle": { "rotateVector": [0, 90, 0] } },
        { "template": "Recruits/Seven", "position": [-1.5, 0, 48] },
        { "template": "Recruits/Ten", "position": [1, 0, 80] },
        { "template": "Obstacles/Spikes3", "position": [-1.75, 0, 100] },
        { "template": "Recruits/Six", "position": [1.5, 0, 116] },
        { "id": "finish", "template": "Finish/Finish", "position": [0, 0, 160] },
        { "id": "boss", "template": "Bosses/Cake", "position": [0, 0, 171], "CBoss": { "Health": 140, "damage": 1 } }
      ]
    })";
    // The count has to go up with the new file: at 20, Levels/21.json would be reported as never
    // played, and at 21 without the file, as missing. The level's own numbers fit too: the segment
    // covers z = -10 to 0, four pieces of 40 reach 160, where the finish stands, and the teeth
    // come to 5 + 5 + 7 + 10 + 6 = 33 for a boss of 140 health.
    EXPECT_THAT(ChangedAssets()
                    .Add("Levels/21.json", level)
                    .Change("Configs/LevelsConfig.json", R"("levels": 20)", R"("levels": 21)")
                    .Check(),
                IsEmpty());
}

TEST(ContentCheckTest, PassesASkinAndAColourSchemeAddedAsTheGuideSays) {
    // Both additions go into one set of files that is checked once, at the end. In between, the
    // files do not fit each other yet: a page is not listed, or a scheme still names the materials
    // of another.
    ChangedAssets assets;
    // A skin, on a page of its own since the others are full.
    assets.Copy("Sprites/Skins/Classic.svg", "Sprites/Skins/Licorice.svg")
        .Add("Configs/CollectionPage3.json", R"({
          "type": "CollectionConfig",
          "skinPrices": [900],
          "skinItemConfigs": [{ "preview": "Sprites/Skins/Licorice", "weight": 1 }]
        })")
        .Change("Scenes/GameProd.json", R"("Configs/CollectionPage2"])",
                R"("Configs/CollectionPage2", "Configs/CollectionPage3"])");
    // A scheme, copied with its folder, its paths moved to the new folder.
    for (const std::string material : {"Road", "RoadStripe", "Kerb", "Sky"}) {
        // These four are the materials that the copied scheme is to name. A copy that no scheme
        // names would be reported as never loaded, so this list and the paths changed below have
        // to match.
        assets.Copy("Materials/Mint/" + material + ".json",
                    "Materials/Licorice/" + material + ".json");
    }
    assets.Copy("Configs/ColorSchemes/Mint.json", "Configs/ColorSchemes/Licorice.json");
    // Change replaces one match at a time, so four passes move four paths, one for each copied
    // material. With three, a path would still point to Materials/Mint/, and the copy made for it
    // would have nothing that names it.
    for (int path = 0; path < 4; ++path) {
        assets.Change("Configs/ColorSchemes/Licorice.json", "Materials/Mint/",
                      "Materials/Licorice/");
    }
    // A scheme file counts as used once colorSchemes lists it. The replacement keeps Twilight and
    // puts the new entry behind it, so the entries before it keep their places.
    assets.Change("Configs/ColorSchemesConfig.json", R"("Configs/ColorSchemes/Twilight")",
                  R"("Configs/ColorSchemes/Twilight", "Configs/ColorSchemes/Licorice")");
    EXPECT_THAT(assets.Check(), IsEmpty());
}

/// One mistake, one line: not one more for each file that uses the file at fault.
TEST(ContentCheckTest, ReportsEachMistakeOnOneLineWithItsFileAndPlace) {
    // Counts in the messages follow from the edits. With 100000 levels and 20 files, 99980 are
    // missing, and after the five that are named 99975 remain. A weight of 2147483647 in place of
    // a 3 joins others that come to 17, which gives 2147483664, past the largest 32-bit signed
    // integer.
    struct Case {
        std::string file, from, to, mistake;
    };
    // What the teeth can do to a boss is a falling sum. Of 43 teeth the jaw holds 32, and at a
    // damage of 1 that makes 32 + 31 + ... + 1 = 528, so 529 health is one too many; at a damage
    // of 7 it makes 32 + 25 + 18 + 11 + 4 = 90, short of 100. The finish's line is held against
    // 0.1 seconds of running: speed 40 covers 4, the whole depth, and is refused. Scaled by 0.125
    // the line is 0.5 deep, and the limit falls to 5.
    const Case cases[] = {
        {"Obstacles/Spinner.json", R"("model": "Models/Obstacles/LollipopBar",)", "",
         R"(Obstacles/Spinner.json:5: children[0] (Body).MeshRenderer: field "model" is required)"},
        {"Configs/CollectionPage2.json", R"("preview": "Sprites/Skins/Astronaut",)", "",
         R"(Configs/CollectionPage2.json:6: skinItemConfigs[1]: field "preview" is required)"},
        {"Levels/5.json", R"("position": [-1.7, 0, 66])",
         R"("position": [-1.7, 0, 66], "scale": -1)",
         "Levels/5.json:19: children[11] (Obstacles/Pad).scale: a scale must be above zero"},
        {"Levels/5.json", R"("position": [-1.7, 0, 66])",
         R"("position": [-1.7, 0, 66], "scale": [1, 0, 1])",
         "Levels/5.json:19: children[11] (Obstacles/Pad).scale: a scale must be above zero"},
        {"Levels/9.json", R"("position": [-2, 0, 16])", R"("position": [-2, 0, 16], "position": 1)",
         R"(Levels/9.json:14: children[6] (Recruits/Seven): the key "position" is given twice)"},
        {"Levels/4.json", R"([-1.8, 0, 42])", "[30, 0, 42]",
         "Levels/4.json:17: children[8] (Recruits/Six): a tooth at x = 30 is off the road"},
        // Every level places these two, and measures its road by the runner.
        {"Recruits/Six.json", R"("position": [0.56, 0, 0.96])", R"("position": [10, 0, 0.96])",
         "Recruits/Six.json:9: children[5] (Crowd/Tooth): a tooth at x = 10 within its group "
         "makes the group 10.56 wide, and the road is 6.8 wide"},
        {"Recruits/Line.json", R"("position": [-3.08, 0, 0])", R"("position": [-4.2, 0, 0])",
         "Recruits/Line.json:4: children[0] (Crowd/Tooth): a tooth at x = -4.2 within its group "
         "makes the group 7.28 wide"},
        {"Recruits/Six.json", R"("position": [0, 0, 0])", R"("position": [0, 3, 0])",
         "Recruits/Six.json:4: children[0] (Crowd/Tooth): a tooth at height y = 3 within its "
         "group is off the road"},
        {"Crowd/Runner.json", R"("leftRoadBorder": -3.4)", R"("leftRoadBorder": 4)",
         "Crowd/Runner.json:2: CRunner.rightRoadBorder: ends at 3.4 before leftRoadBorder "
         "begins, at 4"},
        // The level gives the start, at its own line, and the end comes from the template.
        {"Levels/3.json", R"({ "template": "Crowd/Runner" })",
         "{ \"template\": \"Crowd/Runner\", \"CRunner\": {\n  \"leftRoadBorder\": 4 } }",
         "Levels/3.json:9: children[0] (Crowd/Runner).CRunner.leftRoadBorder: field "
         R"("rightRoadBorder" ends at 3.4 before leftRoadBorder begins, at 4)"},
        {"Effects/Crumbs.json", "[0.4, 0.6]", "[0.6, 0.4]",
         "Effects/Crumbs.json:8: ParticleEmitter.lifetime[1]: ends at 0.4 before it begins, at "
         "0.6"},
        {"Scenes/GameProd.json", R"("farPlane": 96)", R"("farPlane": -1)",
         "Scenes/GameProd.json:13: children[3] (camera).Camera.farPlane: must lie beyond the near "
         "plane, at 0.3"},
        {"Levels/2.json", "[-1.5, 0, 44]", "[-1.5, 0, 300]",
         "Levels/2.json:15: children[7] (Recruits/Seven): a tooth at z = 300 is off the road: it "
         "lies beyond the finish at z = 120"},
        {"Levels/4.json", "[-1.8, 0, 42]", "[-1.8, 5, 42]",
         "Levels/4.json:17: children[8] (Recruits/Six): a tooth at height y = 5 is off the road"},
        {"Levels/6.json", "[2, 0, 56]", "[2, 0, 216]",
         "Levels/6.json:17: children[9] (Obstacles/Spinner): an obstacle at z = 216 is off the "
         "road: it lies beyond the finish at z = 160"},
        {"Levels/6.json", "[-1.75, 0, 30]", "[-1.75, 0.5, 30]",
         "Levels/6.json:15: children[7] (Obstacles/Spikes3): an obstacle at height y = 0.5 is off "
         "the road"},
        {"Levels/6.json", R"("Road/Lollipops", "position": [0, 0, 40])",
         R"("Road/Lollipops", "position": [0.5, 0, 40])",
         "Levels/6.json:11: children[3] (Road/Lollipops): a piece of road at x = 0.5 makes a step "
         "sideways"},
        {"Levels/6.json", R"("Road/Lollipops", "position": [0, 0, 40])",
         R"("Road/Lollipops", "position": [0, -0.3, 40])",
         "Levels/6.json:11: children[3] (Road/Lollipops): a piece of road at height y = -0.3 "
         "makes a step"},
        {"Levels/6.json", R"("Road/Lollipops", "position": [0, 0, 40])",
         R"("Road/Lollipops", "position": [0, 0, 40], "rotation": [0, 4, 0])",
         "Levels/6.json:11: children[3] (Road/Lollipops): a piece of road turned by 4 degrees"},
        // Turned round, a piece covers the stretch before it, and leaves a hole where it stands.
        {"Levels/6.json", R"("Road/Lollipops", "position": [0, 0, 40])",
         R"("Road/Lollipops", "position": [0, 0, 40], "rotation": [0, 180, 0])",
         "Levels/6.json:11: children[3] (Road/Lollipops): a piece of road turned by 180 degrees"},
        {"Levels/6.json", R"("Road/Cupcakes", "position": [0, 0, 120])",
         R"("Road/Cupcakes", "position": [0, 0, 120], "rotation": [0, 180, 0])",
         "Levels/6.json:13: children[5] (Road/Cupcakes): a piece of road turned by 180 degrees"},
        // Within a piece, named once in its own file for all the levels that place it.
        {"Road/Lollipops.json", R"("Road/Segment", "position": [0, 0, 10])",
         R"("Road/Segment", "position": [0, 0.5, 10])",
         "Road/Lollipops.json:4: children[1] (Road/Segment): a piece of road at height y = 0.5 "
         "makes a step"},
        {"Road/Lollipops.json", R"("Road/Segment", "position": [0, 0, 10])",
         R"("Road/Segment", "position": [0, 0, 10], "rotation": [0, 180, 0])",
         "Road/Lollipops.json:4: children[1] (Road/Segment): a piece of road turned by 180 "
         "degrees"},
        {"Road/Lollipops.json", R"("Road/Segment", "position": [0, 0, 30])",
         R"("Road/Segment", "position": [0, 0, 34])",
         "Road/Lollipops.json:6: children[3] (Road/Segment): the piece of road has a gap from "
         "z = 30 to z = 34"},
        {"Levels/6.json", R"({ "template": "Road/Lollipops", "position": [0, 0, 40] },)", "",
         "Levels/6.json:12: children[3] (Road/Gumdrops): the road has a gap from z = 40 to z = 80"},
        {"Levels/8.json", "[0, 0, 160]", "[0, 0, 150]",
         "Levels/8.json:25: children[17] (finish): the finish at z = 150 is not where the road "
         "ends, at z = 160"},
        {"Levels/3.json", R"({ "template": "Road/Segment", "position": [0, 0, -10] },)", "",
         "Levels/3.json:10: children[1] (Road/Cupcakes): the road begins at z = 0"},
        {"Levels/1.json", R"("Health": 100)", R"("Health": 529)",
         "Levels/1.json:22: children[12] (boss).CBoss.Health: a boss with 529 health cannot be "
         "beaten: the level offers 43 teeth, the runner's 5 included, the jaw holds 32 of them, "
         "and at a damage of 1 they take at most 528"},
        {"Levels/1.json", R"("damage": 1)", R"("damage": 7)",
         "Levels/1.json:22: children[12] (boss).CBoss.Health: a boss with 100 health cannot be "
         "beaten: the level offers 43 teeth, the runner's 5 included, the jaw holds 32 of them, "
         "and at a damage of 7 they take at most 90"},
        {"Levels/1.json", R"(    { "template": "Recruits/Five", "position": [0, 0, 16] },
    { "template": "Recruits/Five", "position": [1.5, 0, 34] },
    { "template": "Recruits/Six", "position": [-1.5, 0, 52] },
    { "template": "Recruits/Seven", "position": [1.6, 0, 70] },
    { "template": "Recruits/Three", "position": [-1.2, 0, 86] },
    { "template": "Recruits/Line", "position": [0, 0, 102] },
)",
         "",
         "Levels/1.json:1: a level needs a group of teeth to pick up: an object with a "
         "CRecruitPoint, and a CRecruit below it for each tooth"},
        {"Materials/Sweet.json", "Shaders/Lit", "Shaders/Lt",
         "Materials/Sweet.json:3: shader: Shaders/Lt.glsl: no such file"},
        {"Shaders/Sky.glsl", R"("Shaders/Pass")", R"("Shaders/Pas")",
         "Shaders/Sky.glsl:2: #include: Shaders/Pas.glsl: no such file"},
        {"Configs/SoundsConfig.json", "Sounds/Click", "Sounds/Clik",
         "Configs/SoundsConfig.json:4: sounds.UIButtonClick.clip: Sounds/Clik.wav: no such file"},
        {"Configs/CollectionPage2.json", "Sprites/Skins/Astronaut", "Sprites/Skins/Astronat",
         "Configs/CollectionPage2.json:6: skinItemConfigs[1].preview: "
         "Sprites/Skins/Astronat.svg: no such file"},
        {"Levels/10.json", R"({ "template": "Crowd/Runner" })",
         R"({ "template": "Crowd/Runner", "position": [0, 0, 5] })",
         "Levels/10.json:8: children[0] (Crowd/Runner): the runner stands at x = 0, y = 0, z = 5"},
        {"Levels/10.json", R"({ "template": "Crowd/Runner" },)",
         R"({ "template": "Crowd/Runner" },
            { "template": "Crowd/Runner", "position": [1, 0, 0] },)",
         "Levels/10.json:9: children[1] (Crowd/Runner): a second runner: a level has one runner "
         "only"},
        // The level is named once, at its root, by the rule that the game also plays by.
        {"Levels/7.json", R"("LevelData": {
    "jawAttackPoint": "finish/attack",
    "camFinalView": "finish/view",
    "boss": "boss"
  },)",
         "", R"(Levels/7.json:1: field "LevelData" is required: a level needs one at its root)"},
        // Placed thinner than its template makes it, the finish is the level's mistake, not the
        // speed's, which every other level meets.
        {"Levels/7.json", R"("position": [0, 0, 160] })",
         R"("position": [0, 0, 160], "scale": [1, 1, 0.01] })",
         "Levels/7.json:29: children[20] (finish): places the finish's line 0.04 deep, and a "
         "frame of 0.1 seconds at the speed of 7 in Configs/CoreConfig runs 0.7, past it"},
        // Made thinner by its own template, its scale included, the finish meets the speed in
        // every level alike: named once, at the speed, and not in each level that places it.
        {"Finish/Finish.json", R"("CFinish": { "jaw": "jaw" },)",
         R"("scale": [1, 1, 0.125], "CFinish": { "jaw": "jaw" },)",
         "Configs/CoreConfig.json:10: speed: must be below 5, or a frame of 0.1 seconds runs past "
         "the finish's line, which is 0.5 deep"},
        {"Levels/7.json", R"("id": "boss")", R"("id": "cake")",
         R"(Levels/7.json:5: LevelData.boss: no object has the id "boss")"},
        {"Levels/3.json", R"("jawAttackPoint": "finish/attack")",
         R"("jawAttackPoint": "finish/view")",
         R"(Levels/3.json:1: LevelData's "jawAttackPoint" must be the point "finish/attack")"},
        // Left out, it is the loader's to name, as any required field.
        {"Levels/3.json", R"("camFinalView": "finish/view",)", "",
         R"(Levels/3.json:2: LevelData: field "camFinalView" is required)"},
        {"Levels/3.json", R"("camFinalView": "finish/view")", R"("camFinalView": "boss")",
         R"(Levels/3.json:1: LevelData's "camFinalView" must be the point "finish/view")"},
        {"Scenes/GameProd.json", R"("MCamera": { "mainCamera": "camera" })", R"("MCamera": {})",
         "Scenes/GameProd.json:61: children[12] (Managers).children[3] (MCamera).MCamera: MCamera "
         "did not register: [MCamera]: [CameraManager]: Main camera is not stated"},
        {"Scenes/GameProd.json", R"("soundsConfig": "Configs/SoundsConfig", )", "",
         "(MSound).MSound: MSound did not register: [MSound]: [SoundManager]: SoundConfig is not "
         "stated"},
        {"Configs/LevelsConfig.json", R"("levels": 20)", R"("levels": 21)",
         "Configs/LevelsConfig.json:3: levels: counts 21 levels, and there is no Levels/21.json"},
        {"Configs/CoreConfig.json", R"("speed": 7)", R"("speed": 0)",
         "Configs/CoreConfig.json:10: speed: must be above zero, not 0"},
        {"Configs/CoreConfig.json", R"("speed": 7)", R"("speed": 40)",
         "Configs/CoreConfig.json:10: speed: must be below 40, or a frame of 0.1 seconds runs past "
         "the finish's line, which is 4 deep"},
        {"Configs/CoreConfig.json", R"("attackInterval": 0.6)", R"("attackInterval": 0)",
         "Configs/CoreConfig.json:13: attackInterval: must be above zero, not 0"},
        {"Scenes/GameProd.json", R"("fogEnd": 95)", R"("fogEnd": 30)",
         "Scenes/GameProd.json:8: children[1] (environment).SceneEnvironment.fogEnd: ends at 30 "
         "before fogStart begins, at 45"},
        {"Configs/CollectionPage1.json", "150, 200", "150, -200",
         "Configs/CollectionPage1.json:3: skinPrices[3]: must be at least zero, not -200"},
        {"Configs/CollectionPage1.json", R"("Sprites/Skins/Cool")", R"("Sprites/Skins/Classic")",
         "Configs/CollectionPage1.json:6: skinItemConfigs[1]: shows Sprites/Skins/Classic again, "
         "which entry 0 shows already"},
        {"Configs/CollectionPage1.json", R"({ "preview": "Sprites/Skins/Viking", "weight": 1 })",
         R"({ "preview": "Sprites/Skins/Viking", "weight": 1 },
            { "preview": "Sprites/Skins/Astronaut", "weight": 1 })",
         "Configs/CollectionPage1.json:14: skinItemConfigs[9]: holds 10 skins; a page has cells "
         "for 9"},
        {"Gui/Collection/Page.json", "[1000, 960]", "[1000, 600]",
         "Gui/CollectionScreen.json:6: CollectionScreen.pageTemplate: has room for 6 cells, and a "
         "page may hold 9 skins"},
        {"Configs/ColorSchemes/Mint.json", R"("LightColor": "#fffbe2")",
         R"("LightColor": [255, 251, 226])",
         "Configs/ColorSchemes/Mint.json:4: lightSettings.LightColor[0]: must be from 0 to 1, not "
         "255"},
        {"Configs/ColorSchemes/Mint.json", R"("FogEnd": 95)", R"("FogEnd": 30)",
         "Configs/ColorSchemes/Mint.json:11: fogSettings.FogEnd: ends at 30 before FogStart "
         "begins, at 45"},
        {"Materials/Mint/RoadStripe.json", R"("_Color")", R"("_Colr")",
         R"(Materials/Mint/RoadStripe.json:4: colors._Colr: Shaders/Lit has no colour "_Colr"; its )"
         "colours are _Color"},
        {"Materials/ToothDead.json", R"("_ALPHABLEND_ON")", R"("_ALPHABLEND")",
         R"(Materials/ToothDead.json:6: keywords[0]: Shaders/Lit tests no keyword "_ALPHABLEND"; )"
         "its keywords are _ALPHABLEND_ON, _ALPHAPREMULTIPLY_ON, _ALPHATEST_ON"},
        {"Configs/LevelsConfig.json", "[7, 19]", "[7, 20]",
         "Configs/LevelsConfig.json:5: interval[1]: must lie from 0 to 19, the last of the 20 "
         "levels counted from 0, not 20"},
        {"Configs/ColorSchemesConfig.json", R"("interval": 2)", R"("interval": 21)",
         "(MColorSchemes).MColorSchemes: MColorSchemes did not register: "
         "Configs/ColorSchemesConfig.json:4: interval: must be at most 20, the number of levels "
         "that Configs/LevelsConfig counts"},
        {"Configs/LevelsConfig.json", R"("levels": 20)", R"("levels": 22)",
         "Configs/LevelsConfig.json:3: levels: counts 22 levels, and there is no Levels/21.json, "
         "Levels/22.json"},
        {"Crowd/Tooth.json", R"("children": [)", R"("children": [{ "template": "Recruits/Six" },)",
         "Crowd/Tooth.json:11: children[0] (Recruits/Six).template: Recruits/Six.json:4: "
         "children[0] (Crowd/Tooth).template: Crowd/Tooth contains itself"},
        {"Shaders/Pass.glsl", "layout(std140) uniform Pass {",
         "#include \"Shaders/Mesh\"\nlayout(std140) uniform Pass {",
         "Shaders/Mesh.glsl:2: #include: Shaders/Pass.glsl:2: #include: Shaders/Mesh contains "
         "itself"},
        {"Levels/17.json", R"("position": [0, 0, -10] })", R"("position": [0, 0, -10]] })",
         "Levels/17.json:9:58: syntax error while parsing object"},
        // A file whose "type" is misspelt or missing is named once, at its own line, and not
        // again where the game finds it to be of another kind.
        {"Configs/CoreConfig.json", R"("type": "CoreConfig")", R"("type": "CoreConfg")",
         "Configs/CoreConfig.json:2: type: no asset type \"CoreConfg\""},
        {"Configs/LevelsConfig.json", R"("type": "LevelsConfig",)", "",
         "Configs/LevelsConfig.json:3: levels: an object has no such key, and a file that names "
         "no \"type\" is a template"},
        {"Materials/Sweet.json", R"("type": "Material")", R"("tpye": "Material")",
         "Materials/Sweet.json:2: tpye: an object has no such key, and a file that names no "
         "\"type\" is a template"},
        {"Levels/2.json", R"({ "template": "Crowd/Runner" })",
         R"({ "template": "Scenes/GameProd" })",
         "Levels/2.json:8: children[0] (Scenes/GameProd).template: Scenes/GameProd is a scene, "
         "which the game loads whole and never places"},
        // A file of another kind is at fault where it is named.
        {"Scenery/Cloud.json", R"("model": "Models/Scenery/Cloud")",
         R"("model": "Materials/Cloud")",
         "Scenery/Cloud.json:3: MeshRenderer.model: Materials/Cloud.json: is a Material, not a "
         "Model"},
        {"Materials/Sweet.json", "Shaders/Lit", R"(Shaders/\u0000Lit)",
         R"(Materials/Sweet.json:3: shader: "Shaders/\u0000Lit" is not a path within the assets)"},
        {"Levels/5.json", R"("Health": )", R"("Health": 1e400, "x": )",
         "Levels/5.json:29: expected a number from -3.4e+38 to 3.4e+38, not 1e400"},
        {"Configs/LevelsConfig.json", R"("levels": 20)", R"("levels": 100000)",
         "Configs/LevelsConfig.json:3: levels: counts 100000 levels, and there is no "
         "Levels/21.json, Levels/22.json, Levels/23.json, Levels/24.json, Levels/25.json and "
         "99975 more"},
        {"Configs/CollectionPage1.json", R"("weight": 3 })", R"("weight": 2147483647 })",
         "Configs/CollectionPage1.json:4: skinItemConfigs: holds weights that add up to "
         "2147483664"},
    };
    for (const Case& c : cases) {
        // The rows all run through the same statement, so without the trace a failure would not
        // say which of them it belongs to.
        SCOPED_TRACE(c.mistake);
        // ElementsAre with one matcher asks for one mistake and no other, so a follow-on message
        // from a file that uses the broken one fails the case. HasSubstr lets a row quote the
        // telling part of a long message, such as its end where the start is a long path through
        // the scene.
        EXPECT_THAT(ChangedAssets().Change(c.file, c.from, c.to).Check(),
                    ElementsAre(HasSubstr(c.mistake)));
    }
}

TEST(ContentCheckTest, ReportsEveryMistakeAtOnceAndEachOnce) {
    // The edits fall in six files, to see that one mistake does not hide another. Two of them
    // belong together: with 19 levels the last index is 18, so the interval is lowered from 19 to
    // 18 and does not add a mistake of its own.
    const content::Mistakes mistakes =
        ChangedAssets()
            .Change("Obstacles/Spinner.json", R"("model": "Models/Obstacles/LollipopBar",)", "")
            .Change("Levels/4.json", "[-1.8, 0, 42]", "[30, 0, 42]")
            // This level places the broken spinner too.
            .Change("Levels/3.json", R"({ "template": "Road/Segment", "position": [0, 0, -10] },)",
                    "")
            .Change("Levels/1.json", "[0, 0, 120]", "[0, 0, 110]")
            .Change("Configs/LevelsConfig.json", R"("levels": 20)", R"("levels": 19)")
            .Change("Configs/LevelsConfig.json", "[7, 19]", "[7, 18]")
            // Most levels place the pad.
            .Change("Obstacles/Pad.json", R"("scale": [1.2, 1, 1])", R"("scale": [1.2, -1, 1])")
            .Check();
    // Contains leaves room for other messages and for any order, unlike the ElementsAre of the
    // tables. Levels/1.json is reported because its road still ends at z = 120 after the finish
    // has moved to 110.
    EXPECT_THAT(mistakes,
                AllOf(Contains(HasSubstr("Obstacles/Spinner.json:5:")),
                      Contains(HasSubstr("Levels/4.json:17:")),
                      Contains(HasSubstr("Levels/3.json:10: children[1] (Road/Cupcakes)")),
                      Contains(HasSubstr("Levels/1.json:20: children[11] (finish)")),
                      Contains(HasSubstr("Configs/LevelsConfig.json:3: levels: counts 19 "
                                         "levels, so Levels/20.json is never played")),
                      Contains(HasSubstr("Obstacles/Pad.json:4: children[0] (Body).scale"))));
    for (const std::string broken : {"Obstacles/Spinner.json", "Obstacles/Pad.json"}) {
        // Counts the lines that mention the file anywhere, so a report under a level that quotes
        // the template would count as well. One is expected although more than one level places
        // each of the two.
        EXPECT_EQ(std::ranges::count_if(mistakes,
                                        [&](const std::string& mistake) {
                                            return mistake.find(broken) != std::string::npos;
                                        }),
                  1)
            << broken;
    }
}

/// What leaves a round unplayable, or the collection or a scheme other than it reads, is refused
/// where it is written.
TEST(ContentCheckTest, RefusesWhatSpoilsTheRoundWhereItIsWritten) {
    // One replacement in one file. With an empty `from` the file is new and `to` is its whole
    // text, as for Obstacles/Wall.json.
    struct Edit {
        std::string file, from, to;
    };
    struct Case {
        // Applied in order. Some rows need several edits to end with a single mistake: both pads
        // have to go before the spikes shut the road, and a new template has to be placed by a
        // level, or it would be reported as unused.
        std::vector<Edit> edits;
        std::string mistake;
    };
    const std::string group = R"({ "template": "Recruits/Six", "position": [-1.8, 0, 42] },)";
    // Gives back the group as well, since Change replaces it: leaving it out would take six teeth
    // from the level and lower the index of each object behind it. The line break puts the first
    // new object on a line of its own.
    const auto after = [&](const std::string& placed) { return group + "\n" + placed; };
    // The shared end of the messages for a row that is shut. Either way past would do, a gap at
    // least as wide as a tooth or a pad that throws the teeth over, so a case has to rule out
    // both.
    const std::string row =
        "leaves no way through: no gap in it is as wide as a tooth, 0.46, and "
        "no pad before it throws the teeth over it";
    const std::string sweptShut =
        "Levels/4.json:18: children[9] (Obstacles/Spinner): the row of obstacles at z = 50, with "
        "children[10] (Obstacles/Spikes2) at line 19 and children[11] (Obstacles/Spikes2) at line "
        "20, moves so that no tooth gets through: its gaps are open too briefly, or too far from "
        "where the teeth can be, whenever the crowd comes to it";
    const Edit padLeft{"Levels/5.json",
                       R"({ "template": "Obstacles/Pad", "position": [-1.7, 0, 30] },)", ""};
    const Edit padRight{"Levels/5.json",
                        R"({ "template": "Obstacles/Pad", "position": [1.7, 0, 30] },)", ""};
    // At the speed of 7 a throw lasts 2 seconds and carries the teeth 14. A pad at z = 22 is 14
    // before the spikes at 36, so the teeth are down again at the row; one at 35.2 is 0.8 before
    // it, and they have hardly risen. For the bosses, Recruits/Line behind the start takes 12
    // teeth from 43, and 31 + 30 + ... + 1 = 496 is below 500. With 10 teeth within reach the sum
    // is 55, below 100.
    const Case cases[] = {
        {{padLeft, padRight},
         "Levels/5.json:17: children[7] (Obstacles/Spikes6): the row of obstacles at z = 36 " +
             row},
        // Thrown from too far back, the teeth are down again before the row.
        {{{"Levels/5.json", "[-1.7, 0, 30]", "[-1.7, 0, 22]"},
          {"Levels/5.json", "[1.7, 0, 30]", "[1.7, 0, 22]"}},
         "Levels/5.json:17: children[9] (Obstacles/Spikes6): the row of obstacles at z = 36 " +
             row},
        // A pad too close before the row throws the teeth too low to clear it.
        {{{"Levels/5.json", "[-1.7, 0, 30]", "[-1.7, 0, 35.2]"},
          {"Levels/5.json", "[1.7, 0, 30]", "[1.7, 0, 35.2]"}},
         "Levels/5.json:17: children[9] (Obstacles/Spikes6): the row of obstacles at z = 36 " +
             row},
        {{{"Levels/4.json", group,
           after(R"({ "template": "Obstacles/Spikes3", "position": [-1.75, 0, 50] },
                    { "template": "Obstacles/Spikes3", "position": [1.75, 0, 50] },)")}},
         "Levels/4.json:18: children[9] (Obstacles/Spikes3): the row of obstacles at z = 50, with "
         "children[10] (Obstacles/Spikes3) at line 19, " +
             row},
        {{{"Levels/4.json", group,
           after(R"({ "template": "Obstacles/Spikes3", "position": [0, 0, 0] },)")}},
         "Levels/4.json:18: children[9] (Obstacles/Spikes3): the row of obstacles at z = 0 stands "
         "where the runner's teeth start, and none of them can get clear of it"},
        // A slide too short to open a gap, a turner that does not turn, and a new template.
        {{padLeft,
          padRight,
          {"Levels/5.json", R"("Obstacles/Spikes6", "position": [0, 0, 36])",
           R"("Obstacles/Spikes6", "position": [0, 0, 36], "CObstacle": { "obstacleType": "Moving", "moveOffset": 0.3, "moveTime": 1 })"}},
         "Levels/5.json:17: children[7] (Obstacles/Spikes6): the row of obstacles at z = 36 " +
             row},
        {{{"Levels/4.json", group,
           after(
               R"({ "template": "Obstacles/Spinner", "position": [0, 0, 50], "CObstacle": { "rotateVector": [0, 0, 0] } },
                    { "template": "Obstacles/Spikes2", "position": [-2.5, 0, 50] },
                    { "template": "Obstacles/Spikes2", "position": [2.5, 0, 50] },)")}},
         "Levels/4.json:18: children[9] (Obstacles/Spinner): the row of obstacles at z = 50, with "
         "children[10] (Obstacles/Spikes2) at line 19 and children[11] (Obstacles/Spikes2) at "
         "line 20, " +
             row},
        {{{"Obstacles/Wall.json", "",
           R"({ "CObstacle": { "obstacleType": "Simple" }, "children": [{ "name": "Body",
                 "BoxCollider": { "isTrigger": true, "center": [0, 0.4, 0], "size": [7, 0.8, 0.5] } }] })"},
          {"Levels/4.json", group,
           after(R"({ "template": "Obstacles/Wall", "position": [0, 0, 50] },)")}},
         "Levels/4.json:18: children[9] (Obstacles/Wall): the row of obstacles at z = 50 " + row},
        // The group beyond the first row's gap is too far aside for the crowd to pick up, so its
        // teeth do not take the crowd through the second row's gap on their side.
        {{{"Levels/4.json", group,
           after(R"({ "template": "Obstacles/Spikes6", "position": [0.7, 0, 48] },
                    { "template": "Recruits/Five", "position": [2.2, 0, 49.5] },
                    { "template": "Obstacles/Spikes6", "position": [-0.7, 0, 51.5] },)")}},
         "Levels/4.json:20: children[11] (Obstacles/Spikes6): the row of obstacles at z = 51.5 "
         "leaves its gaps where no tooth that comes to it can get to in time"},
        // Turning twenty times a second, the spinner's arms sweep its gaps beside the spikes
        // shut while any tooth runs past them; turning once for every step that the teeth are
        // looked at, it is not taken as standing still.
        {{{"Levels/4.json", group, after(SpinnerBetweenSpikes("0, 7200, 0"))}}, sweptShut},
        {{{"Levels/4.json", group, after(SpinnerBetweenSpikes("0, 50400, 0"))}}, sweptShut},
        // A row that a template of its own places is named once, where the level places it.
        {{{"Obstacles/Row.json", "",
           R"({ "children": [{ "template": "Obstacles/Spikes3", "position": [-1.75, 0, 0] },
                             { "template": "Obstacles/Spikes3", "position": [1.75, 0, 0] }] })"},
          {"Levels/4.json", group,
           after(R"({ "template": "Obstacles/Row", "position": [0, 0, 50] },)")}},
         "Levels/4.json:18: children[9] (Obstacles/Row): the row of obstacles at z = 50 " + row},
        // A group behind the runner's start is never picked up: 31 teeth are offered, not 43.
        {{{"Levels/1.json", "[0, 0, 102]", "[0, 0, -5]"},
          {"Levels/1.json", R"("Health": 100)", R"("Health": 500)"}},
         "Levels/1.json:22: children[12] (boss).CBoss.Health: a boss with 500 health cannot be "
         "beaten: the level offers 31 teeth"},
        // Beyond a row whose gap is at the far side, a group cannot be picked up.
        {{{"Levels/1.json", R"({ "template": "Recruits/Six", "position": [-1.5, 0, 52] },)",
           R"({ "template": "Obstacles/Spikes6", "position": [0.7, 0, 33] },)"},
          {"Levels/1.json", R"({ "template": "Recruits/Seven", "position": [1.6, 0, 70] },)", ""},
          {"Levels/1.json", R"({ "template": "Recruits/Three", "position": [-1.2, 0, 86] },)", ""},
          {"Levels/1.json", R"({ "template": "Recruits/Line", "position": [0, 0, 102] },)", ""}},
         "Levels/1.json:22: children[9] (boss).CBoss.Health: a boss with 100 health cannot be "
         "beaten: the level offers 10 teeth, the runner's 5 included and 5 more that wait where "
         "the crowd cannot steer to them, and at a damage of 1 they take at most 55"},
        {{{"Levels/6.json", R"("template": "Finish/Finish",)",
           R"("template": "Finish/Finish", "active": false,)"}},
         R"(Levels/6.json:26: children[16] (finish): the finish is switched off ("active": false))"},
        {{{"Levels/6.json", R"({ "template": "Crowd/Runner" })",
           R"({ "template": "Crowd/Runner", "active": false })"}},
         R"(Levels/6.json:8: children[0] (Crowd/Runner): the runner is switched off ("active": false))"},
        {{{"Levels/6.json", R"("Road/Lollipops", "position": [0, 0, 40])",
           R"("Road/Lollipops", "position": [0, 0, 40], "active": false)"}},
         R"(Levels/6.json:11: children[3] (Road/Lollipops): the road is switched off ("active": )"
         "false) from z = 40 to z = 80"},
        {{{"Road/Lollipops.json", R"("Road/Segment", "position": [0, 0, 10])",
           R"("Road/Segment", "position": [0, 0, 10], "active": false)"}},
         R"(Road/Lollipops.json:4: children[1] (Road/Segment): the piece of road is switched off )"
         R"(("active": false) from z = 10 to z = 20)"},
        // What the round goes by within the runner and the finish.
        {{{"Finish/Finish.json", R"({ "name": "Line",)", R"({ "name": "Line", "active": false,)"}},
         R"(Finish/Finish.json:4: children[0] (Line): the finish's line is switched off ("active": )"
         "false): the crowd runs past it, and the round never ends"},
        {{{"Crowd/Runner.json", R"({ "id": "front",)", R"({ "id": "front", "active": false,)"}},
         R"(Crowd/Runner.json:14: children[1] (front): the runner's action collider is switched )"
         "off"},
        {{{"Crowd/Runner.json", R"({ "id": "teeth",)", R"({ "id": "teeth", "active": false,)"}},
         R"(Crowd/Runner.json:6: children[0] (teeth): the runner has no tooth switched on)"},
        {{{"Levels/6.json", "[0, 0, 160] }", R"([0, 0, 160], "rotation": [0, 180, 0] })"}},
         "Levels/6.json:26: children[16] (finish): the finish is turned by 180 degrees"},
        {{{"Configs/LevelsConfig.json", R"("levelSpawnPosition": [0, 0, 0])",
           R"("levelSpawnPosition": [8, 0, 0])"}},
         "Configs/LevelsConfig.json:6: levelSpawnPosition[0]: must be 0 across, not 8"},
        {{{"Configs/LevelsConfig.json", R"("levelSpawnPosition": [0, 0, 0])",
           R"("levelSpawnPosition": [0, 2, 0])"}},
         "Configs/LevelsConfig.json:6: levelSpawnPosition[1]: must be 0 in height, not 2"},
        {{{"Levels/6.json", R"({ "id": "finish",)",
           R"({ "template": "Bosses/Cake", "position": [0, 0, 171] },
            { "id": "finish",)"}},
         "Levels/6.json:26: children[16] (Bosses/Cake): a second boss: a level has one boss, as it "
         "has one finish"},
        {{{"Levels/6.json", R"({ "id": "finish",)",
           R"({ "id": "boss2", "template": "Bosses/Cake", "position": [0, 0, 171] },
            { "id": "finish",)"}},
         "Levels/6.json:26: children[16] (boss2): a second boss"},
        {{{"Configs/CollectionPage2.json", R"("Sprites/Skins/Robot")",
           R"("Sprites/Skins/Classic")"}},
         "MConfig.collectionPages[1]: Configs/CollectionPage2 shows Sprites/Skins/Classic, which "
         "Configs/CollectionPage1 shows already"},
        {{{"Scenes/GameProd.json", R"("Configs/CollectionPage2"])",
           R"("Configs/CollectionPage2", "Configs/CollectionPage1"])"}},
         "MConfig.collectionPages[2]: lists Configs/CollectionPage1 again, which entry 0 lists "
         "already"},
        {{{"Configs/ColorSchemes/Mint.json", R"({ "id": "Road",)", R"({ "id": "Raod",)"}},
         R"(Configs/ColorSchemes/Mint.json:16: rendererColorSchemes[0] (Raod).id: no object of the )"
         R"(game carries the renderer id "Raod", so nothing takes this entry; the renderer ids are )"
         "Road"},
        {{{"Configs/ColorSchemes/Mint.json", R"("materials": [
        "Materials/Mint/Road", "Materials/Mint/RoadStripe", "Materials/Mint/Kerb",
        "Materials/KerbStripe"
      ])",
           R"("materials": [])"}},
         R"(Configs/ColorSchemes/Mint.json:17: rendererColorSchemes[0] (Road).materials: gives no )"
         R"("materials", so what carries the renderer id "Road" is drawn with none and vanishes)"},
        {{{"Configs/ColorSchemes/Mint.json", R"("id": "Accent")", R"("id": "Acent")"}},
         R"(Configs/ColorSchemes/Mint.json:13: imageColorSchemes[0] (Acent).id: no object of the )"
         R"(game carries the image id "Acent")"},
        {{{"Configs/ColorSchemes/Mint.json", R"("fogSettings": {
    "Fog": true, "FogMode": "Linear", "FogColor": "#e6fff2", "FogStart": 45, "FogEnd": 95
  },)",
           ""}},
         R"(Configs/ColorSchemes/Mint.json:9: useDefaultFog: is false, so the scheme sets its own, )"
         R"(and it gives no "fogSettings")"},
        {{{"Sprites/Skins/Classic.svg", "</svg>", ""}},
         "Sprites/Skins/Classic.svg:1:1: ends early: this <svg> is not closed"},
        {{{"Sprites/Skins/Classic.svg", R"(fill="#fff")", R"(fill="tomatoe")"}},
         R"(Sprites/Skins/Classic.svg:11: the colour "tomatoe" does not draw: give it as #rgb, )"
         "#rrggbb, rgb(r, g, b) in numbers to 255 or in percentages, or a colour name such as "
         "tomato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mistake);
        // The edits of one case build on each other in this set of files, and the next case starts
        // again from the shipped ones.
        ChangedAssets assets;
        for (const auto& [file, from, to] : c.edits) {
            // Change cannot make a file, as it reads the old text first, so new files go to Add.
            if (from.empty()) {
                assets.Add(file, to);
            } else {
                assets.Change(file, from, to);
            }
        }
        // One match for the whole list: an edit must not set off a second rule, such as a gap in
        // the road beside a piece that is switched off, nor repeat a template's mistake for each
        // level that places it.
        EXPECT_THAT(assets.Check(), ElementsAre(HasSubstr(c.mistake)));
    }
}

/// A mistake that a setting makes in every level it does not suit, such as a run speed at which
/// the pads throw the teeth too low or the runner's road borders, is named once, in the setting;
/// one that a level makes by a setting is named in the level, saying which setting it meets.
TEST(ContentCheckTest, NamesAMistakeOnceWhereItIsMadeInALevelOrInASettingThatItMeets) {
    struct Edit {
        std::string file, from, to;
    };
    // Moves a group to 10 beyond the pad at z = 30. At the shipped speed the teeth are in the air
    // for 14 and a group has to keep 16 away, so this one is too near; its shipped place at z = 52
    // is 22 beyond.
    const Edit pad5{"Levels/5.json", R"("Recruits/Five", "position": [-1.8, 0, 52])",
                    R"("Recruits/Five", "position": [-1.8, 0, 40])"};
    // A group 17 beyond the pad is far enough at the speed of 7, where the limit is 2 × 7 + 2 =
    // 16, and too near at 10, where it is 2 × 10 + 2 = 22. Paired with that speed, it shows a
    // level named for a setting that the other levels still suit.
    const Edit pad17{"Levels/5.json", R"("Recruits/Five", "position": [-1.8, 0, 52])",
                     R"("Recruits/Five", "position": [-1.8, 0, 47])"};
    // The settings are picked to break one rule alone. Speed 39 runs 3.9 in a frame of 0.1
    // seconds, just within the finish's 4, so the low throw is what remains. Speed 3 carries
    // thrown teeth 2 × 3 = 6, right onto the spikes 6 beyond the pad. Borders at -2 and 3.4 put
    // the middle at (-2 + 3.4) / 2 = 0.7, away from road laid at x = 0. A jaw with 10 slots gives
    // 10 + 9 + ... + 1 = 55 against a boss of 100.
    const struct {
        std::vector<Edit> edits;
        // The file at the front of the message is the point of each row: the setting or template
        // where many levels go wrong by it alike, such as 12 of 20 at the speed of 14, and the
        // level where the edit is its own.
        std::string mistake;
    } cases[] = {
        {{{"Configs/CoreConfig.json", R"("speed": 7)", R"("speed": 39)"}},
         "Configs/CoreConfig.json:11: jumpHeight: throws the teeth too low at the speed of 39: a "
         "tooth of Crowd/Tooth that Obstacles/Pad throws is 0.64 above the road where "
         "Obstacles/Spikes6 stands 6 beyond it"},
        // A level's own edit to what the pad is to throw the teeth over is the level's.
        {{{"Levels/5.json", R"("Obstacles/Spikes6", "position": [0, 0, 36])",
           R"("Obstacles/Spikes6", "position": [0, 0, 36], "scale": [1, 4, 1])"}},
         "Levels/5.json:17: children[9] (Obstacles/Spikes6): the row of obstacles at z = 36 leaves "
         "no way through"},
        {{{"Configs/CoreConfig.json", R"("jumpHeight": 2.4)", R"("jumpHeight": 0.5)"}},
         "Configs/CoreConfig.json:11: jumpHeight: throws the teeth too low at the speed of 7"},
        {{{"Configs/CoreConfig.json", R"("speed": 7)", R"("speed": 3)"}},
         "Configs/CoreConfig.json:10: speed: is too slow for Obstacles/Pad: in the 2 seconds that "
         "it throws the teeth, they go 6 and are down again on Obstacles/Spikes6"},
        {{{"Configs/CoreConfig.json", R"("speed": 7)", R"("speed": 14)"}},
         "Configs/CoreConfig.json:10: speed: 12 of the 20 levels are wrong by it alike, so it is "
         "taken to be at fault and not they; the first of them: Levels/10.json:27: children[17] "
         "(Recruits/Seven): a group at z = 124 lies within 30 beyond the pad at z = 102"},
        {{{"Crowd/Runner.json", R"("leftRoadBorder": -3.4, "rightRoadBorder": 3.4)",
           R"("leftRoadBorder": -2, "rightRoadBorder": 2)"}},
         "Crowd/Runner.json:2: CRunner: 20 of the 20 levels are wrong by it alike"},
        {{{"Crowd/Runner.json", R"("leftRoadBorder": -3.4)", R"("leftRoadBorder": -2)"}},
         "Crowd/Runner.json:2: CRunner: 20 of the 20 levels are wrong by it alike, so it is taken "
         "to be at fault and not they; the first of them: Levels/1.json:10: children[1] "
         "(Road/Segment): a piece of road at x = 0 makes a step sideways: the road's middle is at "
         "x = 0.7, where the runner runs, as the CRunner of Crowd/Runner sets the road's borders"},
        // A group made wider in its own template is off the road in most levels alike: the
        // template is at fault, not the road that all the other objects of those levels keep to.
        {{{"Recruits/Seven.json", R"("CRecruitPoint": {},)",
           R"("scale": [2.5, 1, 1], "CRecruitPoint": {},)"}},
         "Recruits/Seven.json:1: 19 of the 20 levels are wrong alike where they place this "
         "template, and nowhere else by Crowd/Runner, so it is taken to be at fault and not they; "
         "the first of them: Levels/1.json:17: children[8] (Recruits/Seven): a tooth at x = 3.7 is "
         "off the road"},
        // A jaw of 10 slots holds too few teeth for the bosses of every level.
        {{{"Finish/Finish.json", R"("gums/healthy9",
          "gums/healthy10", "gums/healthy11", "gums/healthy12", "gums/healthy13",
          "gums/healthy14", "gums/healthy15", "gums/healthy16", "gums/healthy17",
          "gums/healthy18", "gums/healthy19", "gums/healthy20", "gums/healthy21",
          "gums/healthy22", "gums/healthy23", "gums/healthy24", "gums/healthy25",
          "gums/healthy26", "gums/healthy27", "gums/healthy28", "gums/healthy29",
          "gums/healthy30", "gums/healthy31")",
           R"("gums/healthy9")"},
          {"Finish/Finish.json", R"("gums/broken9",
          "gums/broken10", "gums/broken11", "gums/broken12", "gums/broken13", "gums/broken14",
          "gums/broken15", "gums/broken16", "gums/broken17", "gums/broken18", "gums/broken19",
          "gums/broken20", "gums/broken21", "gums/broken22", "gums/broken23", "gums/broken24",
          "gums/broken25", "gums/broken26", "gums/broken27", "gums/broken28", "gums/broken29",
          "gums/broken30", "gums/broken31")",
           R"("gums/broken9")"}},
         "Finish/Finish.json:26: children[3] (jaw).CJaw.healthyTeethes: 20 of the 20 levels are "
         "wrong by it alike, so it is taken to be at fault and not they; the first of them: "
         "Levels/1.json:22: children[12] (boss).CBoss.Health: a boss with 100 health cannot be "
         "beaten: the level offers 43 teeth, the runner's 5 included, the jaw holds 10 of them"},
        {{pad5},
         "Levels/5.json:18: children[10] (Recruits/Five): a group at z = 40 lies within 16 beyond "
         "the pad at z = 30, where teeth in the air pick nobody up: a pad throws them for 2 "
         "seconds, 14 at the speed of 7 in Configs/CoreConfig"},
        // Faster, the teeth are in the air for longer.
        {{pad17, {"Configs/CoreConfig.json", R"("speed": 7)", R"("speed": 10)"}},
         "Levels/5.json:18: children[10] (Recruits/Five): a group at z = 47 lies within 22 beyond "
         "the pad at z = 30"},
        {{{"Levels/4.json", "[-1.8, 0, 42]", "[-3.6, 0, 42]"}},
         "Levels/4.json:17: children[8] (Recruits/Six): a tooth at x = -3.6 is off the road, "
         "which runs from x = -3.4 to 3.4, as the CRunner of Crowd/Runner sets the road's "
         "borders"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mistake);
        ChangedAssets assets;
        for (const auto& [file, from, to] : c.edits) {
            // The jaw case needs both of its edits: the healthy and the broken slots are cut to
            // the same length, so that too few slots is all that is wrong.
            assets.Change(file, from, to);
        }
        // All twenty levels may be wrong by one setting, and still one line is asked for. The
        // level quoted within it is the first example, not a further mistake.
        EXPECT_THAT(assets.Check(), ElementsAre(HasSubstr(c.mistake)));
    }
}

/// A file that nothing of the game comes to is named once, at that file, with what would have to
/// name it; what only it names is not named again.
TEST(ContentCheckTest, NamesEachFileThatTheGameNeverLoads) {
    struct Case {
        // Pairs of a shipped file and the new name to copy it to. The copy has the text of a file
        // that passes, so the one thing to report is that nothing loads it.
        std::vector<std::pair<std::string, std::string>> copies;
        // A further new file and, in `text`, what it holds, for a row in which one unused file
        // names another. Empty where the copies are enough.
        std::string added;
        std::string text;
        std::string mistake;
        /// Edits of files that the game loads, each from one text to another.
        std::vector<std::array<std::string, 3>> edits = {};
    };
    // A file named where the game does not read a name of a file is not loaded by it: in a
    // shader's comment, or as an object's name where a template was meant.
    const std::string commentedOut =
        "Shaders/Old.glsl: no material names this shader, and no "
        "shader includes it";
    // Materials/Glow.json names Shaders/Glow.glsl, so the shader has a user and only the material
    // is reported, as the end of the chain that nothing holds. The rows with a new page and a new
    // row of obstacles work the same way. The rows with edits go the other way round: the name
    // does stand in a loaded file, but in a comment or as an object's "name", and must not count
    // as use.
    const Case cases[] = {
        {{{"Shaders/Pass.glsl", "Shaders/Old.glsl"}},
         "",
         "",
         commentedOut,
         {{"Shaders/Sky.glsl", R"(#include "Shaders/FullScreen")",
           "#include \"Shaders/FullScreen\"\n// #include \"Shaders/Old\", as it was"}}},
        {{{"Shaders/Pass.glsl", "Shaders/Old.glsl"}},
         "",
         "",
         commentedOut,
         {{"Shaders/Sky.glsl", R"(#include "Shaders/FullScreen")",
           "#include \"Shaders/FullScreen\" /* or\n#include \"Shaders/Old\" */"}}},
        {{{"Obstacles/Spikes2.json", "Obstacles/Spikes4.json"}},
         "",
         "",
         "Obstacles/Spikes4.json: no level, scene or template places this template",
         {{"Levels/4.json", R"({ "template": "Recruits/Six", "position": [-1.8, 0, 42] },)",
           R"({ "template": "Recruits/Six", "position": [-1.8, 0, 42] },
              { "name": "Obstacles/Spikes4", "position": [0, 0, 50] },)"}}},
        {{{"Sprites/Skins/Classic.svg", "Sprites/Skins/Licorice.svg"}},
         "Configs/CollectionPage3.json",
         R"({ "type": "CollectionConfig", "skinPrices": [900],
              "skinItemConfigs": [{ "preview": "Sprites/Skins/Licorice", "weight": 1 }] })",
         "Configs/CollectionPage3.json: no collectionPages of MConfig in the main scene lists this "
         "page, so its skins never appear"},
        {{{"Obstacles/Spikes2.json", "Obstacles/Spikes4.json"}},
         "Obstacles/Row.json",
         R"({ "children": [{ "template": "Obstacles/Spikes4" }] })",
         "Obstacles/Row.json: no level, scene or template places this template"},
        {{{"Shaders/Sky.glsl", "Shaders/Glow.glsl"}},
         "Materials/Glow.json",
         R"({ "type": "Material", "shader": "Shaders/Glow" })",
         "Materials/Glow.json: no model, renderer, scheme, effect or picture names this material"},
        {{{"Shaders/Pass.glsl", "Shaders/Pass2.glsl"}},
         "",
         "",
         "Shaders/Pass2.glsl: no material names this shader, and no shader includes it"},
        {{{"Sprites/Tick.svg", "Sprites/Tock.svg"}},
         "",
         "",
         "Sprites/Tock.svg: no skin page, image or template names this picture"},
        {{{"Sounds/Win.wav", "Sounds/Cheer.wav"}},
         "",
         "",
         "Sounds/Cheer.wav: no sound of a sounds config names this clip"},
        {{{"Configs/ColorSchemes/Mint.json", "Configs/ColorSchemes/Licorice.json"}},
         "",
         "",
         "Configs/ColorSchemes/Licorice.json: colorSchemes of the ColorSchemesConfig does not list "
         "this scheme"},
        {{{"Models/Scenery/Cloud.json", "Models/Scenery/Cloud2.json"}},
         "",
         "",
         "Models/Scenery/Cloud2.json: no renderer names this model"},
        {{{"Animations/Toast.json", "Animations/Toast2.json"}},
         "",
         "",
         "Animations/Toast2.json: no animator or clip player names this animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mistake);
        ChangedAssets assets;
        for (const auto& [from, to] : c.copies) {
            assets.Copy(from, to);
        }
        // An empty name marks a row without a file of this kind. Adding it regardless would put a
        // nameless file into the list that the check goes through.
        if (!c.added.empty()) {
            assets.Add(c.added, c.text);
        }
        for (const auto& [file, from, to] : c.edits) {
            assets.Change(file, from, to);
        }
        // A chain of two unused files gives one line and not two, and the loaded files that the
        // edits touch give none.
        EXPECT_THAT(assets.Check(), ElementsAre(HasSubstr(c.mistake)));
    }
}

/// What is switched off takes no part in the round: a spare boss, finish or runner, obstacles and
/// teeth wherever they lie, and road before the road or beyond the finish, may stay in a level.
TEST(ContentCheckTest, PassesWhatALevelHoldsSwitchedOff) {
    ChangedAssets assets;
    // Switched on, these would break several rules: a second boss, finish and runner, spikes and
    // teeth at x = 9 beyond the border at 3.4, and road at z = 300, past the finish at 160. They
    // go in before the level's own finish and carry no id, so the ids "finish" and "boss" in
    // LevelData still lead to the objects they did.
    assets.Change("Levels/6.json", R"({ "id": "finish",)",
                  R"({ "template": "Bosses/Cake", "position": [0, 0, 171], "active": false },
                     { "template": "Finish/Finish", "position": [0, 0, 100], "active": false },
                     { "template": "Crowd/Runner", "position": [0, 0, 20], "active": false },
                     { "template": "Obstacles/Spikes6", "position": [9, 0, 50], "active": false },
                     { "template": "Obstacles/Spikes3", "position": [0, 0, 150], "active": false },
                     { "template": "Recruits/Five", "position": [9, 0, 60], "active": false },
                     { "template": "Road/Segment", "position": [0, 0, -30], "active": false },
                     { "template": "Road/Segment", "position": [0, 0, 300], "active": false },
                     { "id": "finish",)");
    EXPECT_THAT(assets.Check(), IsEmpty());
}

/// A row that some tooth gets through, by a gap, over a pad or past a turn, is no mistake.
TEST(ContentCheckTest, PassesARowThatAToothGetsThrough) {
    // Kept at the front of each text that replaces it, so the level does not lose its six teeth
    // and the additions come behind them.
    const std::string group = R"({ "template": "Recruits/Six", "position": [-1.8, 0, 42] },)";
    // Moves both pads to the same z. One left at 30 would be enough to get teeth over the row, and
    // the case would pass whatever the other did. `z` is text because it goes straight into the
    // JSON.
    const auto pads = [](const std::string& z) {
        return std::vector<std::pair<std::string, std::string>>{
            {"[-1.7, 0, 30]", "[-1.7, 0, " + z + "]"}, {"[1.7, 0, 30]", "[1.7, 0, " + z + "]"}};
    };
    // These are near neighbours of rows that are refused above. Pads at z = 35 and 24.5 are 1 and
    // 11.5 before the spikes, within a throw of 14, where 0.8 and 14 fail. Spikes at z = 2 let
    // teeth get clear of the start, at 0 they do not. A slide of 2 opens a gap at the side, one of
    // 0.3 does not. Among the turning bars, 720 degrees a second is two turns and passes, while
    // 7200 is twenty and is refused; at 0.5 a single turn takes 720 seconds.
    const std::pair<std::string, std::vector<std::pair<std::string, std::string>>> cases[] = {
        // One pad is enough; pads 1 and 11.5 before the row throw the teeth over it, the second
        // since a tooth that comes down beyond the row's edge clears it with its round bottom.
        {"Levels/5.json", {{R"({ "template": "Obstacles/Pad", "position": [1.7, 0, 30] },)", ""}}},
        {"Levels/5.json", pads("35")},
        {"Levels/5.json", pads("24.5")},
        {"Levels/4.json",
         {{group,
           group +
               R"({ "template": "Obstacles/Spikes3", "position": [-1.75, 0, 50], "rotation": [0, 90, 0] },
                            { "template": "Obstacles/Spikes3", "position": [1.75, 0, 50] },)"}}},
        {"Levels/4.json",
         {{group,
           group +
               R"({ "template": "Obstacles/Spinner", "position": [0, 0, 50], "CObstacle": { "rotateVector": [0, 90, 0] } },
                            { "template": "Obstacles/Spikes2", "position": [-2.5, 0, 50] },
                            { "template": "Obstacles/Spikes2", "position": [2.5, 0, 50] },)"}}},
        {"Levels/4.json",
         {{group, group + R"({ "template": "Obstacles/Spikes3", "position": [0, 0, 2] },)"}}},
        {"Levels/4.json",
         {{group, group + R"({ "template": "Obstacles/Show", "position": [0, 0, 50] },)"}}},
        // A slow turn holds its gaps open longer, however long its own turn takes, and so does
        // one about the road's length, which takes the bar under the road.
        {"Levels/4.json", {{group, group + SpinnerBetweenSpikes("0, 0.5, 0")}}},
        {"Levels/4.json", {{group, group + SpinnerBetweenSpikes("0, 2, 0")}}},
        {"Levels/4.json", {{group, group + SpinnerBetweenSpikes("0, 20, 0")}}},
        {"Levels/4.json", {{group, group + SpinnerBetweenSpikes("20, 0, 0")}}},
        // Moving fast, a spinner still leaves its gaps open long enough, and a row that slides
        // opens a gap at its side once in each slide.
        {"Levels/4.json",
         {{group,
           group +
               R"({ "template": "Obstacles/Spinner", "position": [0, 0, 50], "CObstacle": { "rotateVector": [0, 720, 0] } },
                            { "template": "Obstacles/Spikes2", "position": [-2.5, 0, 50] },
                            { "template": "Obstacles/Spikes2", "position": [2.5, 0, 50] },)"}}},
        {"Levels/5.json",
         {{R"({ "template": "Obstacles/Pad", "position": [-1.7, 0, 30] },)", ""},
          {R"({ "template": "Obstacles/Pad", "position": [1.7, 0, 30] },)", ""},
          {R"("Obstacles/Spikes6", "position": [0, 0, 36])",
           R"("Obstacles/Spikes6", "position": [0, 0, 36], "CObstacle": { "obstacleType": "Moving", "moveOffset": 2, "moveTime": 1 })"}}},
        // The moments that the crowd may come at are those of the row's own cycle, not one of a
        // slow slider further on, which would come back to the moment when its gap is shut.
        {"Levels/5.json",
         {{R"({ "template": "Obstacles/Pad", "position": [-1.7, 0, 30] },)", ""},
          {R"({ "template": "Obstacles/Pad", "position": [1.7, 0, 30] },)", ""},
          {R"("Obstacles/Spikes6", "position": [0, 0, 36])",
           R"("Obstacles/Spikes6", "position": [0, 0, 41.6], "CObstacle": { "obstacleType": "Moving", "moveOffset": 2, "moveTime": 1 })"},
          {R"({ "template": "Recruits/Seven", "position": [0, 0, 126] },)",
           R"({ "template": "Recruits/Seven", "position": [0, 0, 126] },
              { "template": "Obstacles/Slider", "position": [-2.4, 0, 120], "CObstacle": { "moveOffset": 0.5, "moveTime": 32 } },)"}}},
    };
    for (const auto& [level, edits] : cases) {
        // These rows have no expected message to tell them apart, so the trace shows the
        // replacement text of the first edit.
        SCOPED_TRACE(edits.front().second);
        ChangedAssets assets;
        // Spikes across the whole road whose collider is switched off are for show.
        if (edits.front().second.find("Obstacles/Show") != std::string::npos) {
            // Made only for the row that places it. In the others no level would, and the check
            // would report Obstacles/Show.json as a template without a user.
            assets.Add(
                "Obstacles/Show.json",
                R"({ "CObstacle": { "obstacleType": "Simple" }, "children": [{ "name": "Body",
                        "BoxCollider": { "enabled": false, "isTrigger": true, "center": [0, 0.4, 0],
                                         "size": [7, 0.8, 0.5] } }] })");
        }
        for (const auto& [from, to] : edits) {
            // Each edit searches the text that the one before it left, so an earlier replacement
            // must not bring in, further up the file, the text that a later one looks for.
            assets.Change(level, from, to);
        }
        // Any message fails the case, not just one about the row, so the added objects also have
        // to keep the rules on road, height and use.
        EXPECT_THAT(assets.Check(), IsEmpty());
    }
}

// The wish to stop is held by the asset source, and it has to reach a parse that is not handed
// that source.
TEST(ContentCheckTest, StopsAParseInTheGamesRunWhereTheCheckedFilesSayNotToGoOn) {
    // The files that the check is given, which a signal has asked to stop.
    class Stopped : public engine::AssetSource {
    public:
        // The callback answers false whatever it is asked, which is how this source says not to go
        // on. Read and List give nothing, as the test brings a text of its own and needs no file.
        Stopped() : AssetSource([](std::string_view) { return false; }) {}
        std::optional<std::string> Read(const std::string&) const override { return std::nullopt; }
        std::vector<std::string> List() const override { return {}; }
    };
    // The runtime has to be alive while the document is parsed: JsonDocument gets a name and a
    // text and no source, so the stop can reach it only by way of the runtime and the NotedReads
    // that wraps Stopped.
    const engine::Runtime run({std::make_shared<content::NotedReads>(std::make_shared<Stopped>())});
    // This is valid JSON, an empty array with much space in it, so the exception cannot come from
    // bad syntax. The spaces alone are two ReadingSteps long, so the text does not end within the
    // first step.
    const std::string large = "[" + std::string(2 * engine::AssetSource::ReadingStep, ' ') + "]";
    // The source has no file of this name, as its Read gives nothing: the text to parse is the
    // second argument.
    EXPECT_THROW(engine::JsonDocument("Levels/1.json", large), engine::ReadingStopped);
}

} // namespace
