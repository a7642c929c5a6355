#include "check_content/content_check.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The shipped assets with some of their files changed, as an author would change them.
class ChangedAssets {
public:
    /// Replaces the first `from` in a shipped file with `to`.
    ChangedAssets& Change(const std::string& fileName, const std::string& from,
                          const std::string& to) {
        std::string text = _assets->Read(fileName).value();
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << fileName << " has no " << from;
        _assets->files[fileName] = text.replace(at, from.size(), to);
        return *this;
    }

    content::Mistakes Check() const { return content::CheckContent(_assets); }

private:
    std::shared_ptr<TestAssets> _assets = std::make_shared<TestAssets>();
};

TEST(ContentCheckTest, TheShippedAssetsPass) {
    EXPECT_THAT(ChangedAssets().Check(), IsEmpty());
}

TEST(ContentCheckTest, ReportsEachMistakeWithItsFileAndPlace) {
    struct Case {
        std::string file, from, to, mistake;
    };
    const Case cases[] = {
        {"Obstacles/Spinner.json", R"("model": "Models/Obstacles/LollipopBar",)", "",
         R"(Obstacles/Spinner.json:5: children[0] (Body).MeshRenderer: field "model" is required)"},
        {"Configs/CollectionPage2.json", R"("preview": "Sprites/Skins/Astronaut",)", "",
         R"(Configs/CollectionPage2.json:6: skinItemConfigs[1]: field "preview" is required)"},
        {"Levels/5.json", R"("position": [-1.7, 0, 66])",
         R"("position": [-1.7, 0, 66], "scale": -1)",
         "Levels/5.json:19: children[11] (Obstacles/Pad).scale: a scale cannot be negative"},
        {"Levels/9.json", R"("position": [-2, 0, 16])", R"("position": [-2, 0, 16], "position": 1)",
         R"(Levels/9.json:14: children[6] (Recruits/Seven): the key "position" is given twice)"},
        {"Levels/4.json", R"([-1.8, 0, 42])", "[30, 0, 42]",
         "Levels/4.json:17: children[8] (Recruits/Six): a tooth at x = 30 is off the road"},
        {"Levels/2.json", "[-1.5, 0, 44]", "[-1.5, 0, 300]",
         "Levels/2.json:15: children[7] (Recruits/Seven): a tooth at z = 300 is off the road"},
        {"Levels/6.json", R"({ "template": "Road/Lollipops", "position": [0, 0, 40] },)", "",
         "Levels/6.json:12: children[3] (Road/Gumdrops): the road has a gap from z = 40 to z = 80"},
        {"Levels/8.json", "[0, 0, 160]", "[0, 0, 150]",
         "Levels/8.json:25: children[17] (finish): the finish at z = 150 is not where the road "
         "ends, at z = 160"},
        {"Levels/3.json", R"({ "template": "Road/Segment", "position": [0, 0, -10] },)", "",
         "Levels/3.json:10: children[1] (Road/Cupcakes): the road begins at z = 0"},
        {"Levels/10.json", R"({ "template": "Crowd/Runner" })",
         R"({ "template": "Crowd/Runner", "position": [0, 0, 5] })",
         "Levels/10.json:8: children[0] (Crowd/Runner): the runner stands at x = 0, z = 5"},
        {"Levels/7.json", R"("id": "boss")", R"("id": "cake")",
         R"(Levels/7.json:5: LevelData.boss: no object has the id "boss")"},
        {"Levels/3.json", R"("jawAttackPoint": "finish/attack")",
         R"("jawAttackPoint": "finish/view")",
         R"(Levels/3.json:1: LevelData's "jawAttackPoint" must be the point "finish/attack")"},
        {"Levels/3.json", R"("camFinalView": "finish/view")", R"("camFinalView": "boss")",
         R"(Levels/3.json:1: LevelData's "camFinalView" must be the point "finish/view")"},
        {"Scenes/GameProd.json", R"("MCamera": { "mainCamera": "camera" })", R"("MCamera": {})",
         "Scenes/GameProd.json:61: children[12] (Managers).children[3] (MCamera).MCamera: MCamera "
         "did not register: [MCamera]: [CameraManager]: Main camera is not stated"},
        {"Scenes/GameProd.json", R"("soundsConfig": "Configs/SoundsConfig", )", "",
         "(MSound).MSound: MSound did not register: [MSound]: [SoundManager]: SoundConfig is not "
         "stated"},
        {"Configs/LevelsConfig.json", R"("levels": 20)", R"("levels": 21)",
         "Levels/21.json: no such file, and Configs/LevelsConfig.json counts 21 levels"},
        {"Levels/17.json", R"("position": [0, 0, -10] })", R"("position": [0, 0, -10]] })",
         "Levels/17.json: parse error at line 9"},
        {"Configs/CollectionPage1.json", R"("weight": 3 })", R"("weight": 2147483647 })",
         R"(Configs/CollectionPage1.json: field "skinItemConfigs" holds weights that add up to 2147483664)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mistake);
        EXPECT_THAT(ChangedAssets().Change(c.file, c.from, c.to).Check(),
                    Contains(HasSubstr(c.mistake)));
    }
}

TEST(ContentCheckTest, ReportsEveryMistakeAtOnceAndEachOnce) {
    const content::Mistakes mistakes =
        ChangedAssets()
            .Change("Obstacles/Spinner.json", R"("model": "Models/Obstacles/LollipopBar",)", "")
            .Change("Levels/4.json", "[-1.8, 0, 42]", "[30, 0, 42]")
            // This level places the broken spinner too.
            .Change("Levels/3.json", R"({ "template": "Road/Segment", "position": [0, 0, -10] },)",
                    "")
            .Change("Levels/1.json", "[0, 0, 120]", "[0, 0, 110]")
            .Change("Configs/LevelsConfig.json", R"("levels": 20)", R"("levels": 19)")
            // Most levels place the pad.
            .Change("Obstacles/Pad.json", R"("scale": [1.2, 1, 1])", R"("scale": [1.2, -1, 1])")
            .Check();
    EXPECT_THAT(mistakes,
                AllOf(Contains(HasSubstr("Obstacles/Spinner.json:5:")),
                      Contains(HasSubstr("Levels/4.json:17:")),
                      Contains(HasSubstr("Levels/3.json:10: children[1] (Road/Cupcakes)")),
                      Contains(HasSubstr("Levels/1.json:20: children[11] (finish)")),
                      Contains(HasSubstr("Levels/20.json: never played")),
                      Contains(HasSubstr("Obstacles/Pad.json:4: children[0] (Body).scale"))));
    for (const std::string broken : {"Obstacles/Spinner.json", "Obstacles/Pad.json"}) {
        EXPECT_EQ(std::ranges::count_if(mistakes,
                                        [&](const std::string& mistake) {
                                            return mistake.find(broken) != std::string::npos;
                                        }),
                  1)
            << broken;
    }
}

} // namespace
