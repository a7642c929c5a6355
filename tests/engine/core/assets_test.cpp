/*
 * Loads assets from JSON text and checks the objects that come out, the messages for files that
 * are refused, and when an asset is let go. Recipe and Oven are a configuration and a component
 * whose described fields and Validate methods give the library something to read and to refuse.
 * The fixture registers both and adds the files Cake and Stove, which further test files refer to.
 * Tests that reuse a file name call ReleaseUnused between cases, so that the next load reads the
 * new text rather than returning an asset still held.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/math/curve.h"
#include "engine/reactive/event.h"
#include "engine/register_types.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Flavour { Mint, Toffee };
// Makes the enumerators readable by name, so that a map with Flavour keys is written in JSON as an
// object with the keys Mint and Toffee.
ENGINE_ENUM(Flavour, Mint, Toffee)

struct Portion {
    static void Describe(TypeBuilder<Portion>& type) {
        type.Field("grams", &Portion::grams).Field("label", &Portion::label);
    }

    int grams = 0;
    std::string label;
};

class Recipe : public Asset {
    ENGINE_TYPE(Recipe, Asset)

public:
    static void Describe(TypeBuilder<Recipe>& type) {
        type.Field("portions", &Recipe::portions)
            .Field("color", &Recipe::color)
            .Field("heat", &Recipe::heat)
            .Field("steps", &Recipe::steps);
    }

    std::map<Flavour, Portion> portions;
    Color color;
    Curve heat;
    // A file that leaves out "steps" keeps this default and passes Validate; one that gives an
    // empty list does not.
    std::vector<std::string> steps = {"mix"};

private:
    // Throws an error that carries just the field, to which the library adds the file, the line
    // and the way to the object. At(i) adds the index: with mix, bake, bake the loop stops at i =
    // 2 and the message names steps[2].
    void Validate() override {
        if (steps.empty()) {
            throw FieldError("steps", "needs a step");
        }
        for (std::size_t i = 1; i < steps.size(); ++i) {
            if (steps[i] == steps[i - 1]) {
                throw FieldError("steps", "repeats the step before").At(i);
            }
        }
    }
};

class Oven : public Behaviour {
    ENGINE_TYPE(Oven, Behaviour)

public:
    static void Describe(TypeBuilder<Oven>& type) {
        // The limits of minutes refuse 0 and accept 120. For shelves the limit holds for each
        // element, so [2, 0] fails at shelves[1]. The field degrees has no limit here and is left
        // to Validate, so both ways of refusing a value occur. A missing door is an error, while
        // the other fields keep their defaults.
        type.RequiredField("door", &Oven::door)
            .Field("recipe", &Oven::recipe)
            .Field("degrees", &Oven::degrees)
            .Field("minutes", &Oven::minutes, Above(0).AtMost(120))
            .Field("shelves", &Oven::shelves, AtLeast(1))
            .Field("onRing", &Oven::onRing)
            .Method("Cool", &Oven::Cool);
    }

    Ref<Transform> door;
    std::shared_ptr<Recipe> recipe;
    int degrees = 0;
    float minutes = 10;
    std::vector<int> shelves;
    Event<> onRing;

private:
    // Private, yet callable by an event, since Describe registers it from within the class.
    void Cool() { degrees = 20; }

    void Validate() override {
        if (degrees < 0) {
            throw FieldError("degrees", "cannot be negative");
        }
    }
};

/// Files that are read at once.
class HeldAssets : public AssetSource {
public:
    // The base class gets goOn, and Read below never asks it. So the questions that a test records
    // with this source come from the parse, not from the reading.
    HeldAssets(std::map<std::string, std::string> files, GoOn goOn)
        : AssetSource(std::move(goOn)), _files(std::move(files)) {}

    std::optional<std::string> Read(const std::string& fileName) const override {
        const auto found = _files.find(fileName);
        return found != _files.end() ? std::optional(found->second) : std::nullopt;
    }
    std::vector<std::string> List() const override { return {}; }

private:
    std::map<std::string, std::string> _files;
};

// Stove consists of two objects, itself and the child hatch that its Oven names as door; the test
// of the object limit counts on that. Its onRing calls Cool on the same object, as the target "."
// stands for the object itself.
class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        Types().Add<Recipe, Oven>();
        AddAsset("Cake", R"({"type": "Recipe", "color": "#ff000080", "heat": [[0, 0], [2, 100]],
                             "portions": {"Toffee": {"grams": 30}}})");
        AddAsset("Stove", R"({"Oven": {"door": "hatch", "degrees": 180, "recipe": "Cake",
                                       "onRing": [{"target": ".", "method": "Cool"}]},
                              "children": [{"id": "hatch"}]})");
    }
};

} // namespace

TEST_F(AssetsTest, AConfigurationIsReadOnceAndKeptWhileSomebodyHoldsIt) {
    // Held weakly, so that this variable does not keep the recipe loaded. The shared pointer that
    // LoadAsset returns is gone after this statement, and the recipe stays for the next lines
    // because the library holds it until ReleaseUnused.
    const std::weak_ptr<Recipe> recipe = LoadAsset<Recipe>("Cake");
    EXPECT_EQ(recipe.lock()->portions.at(Flavour::Toffee).grams, 30);
    EXPECT_EQ(recipe.lock()->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FLOAT_EQ(recipe.lock()->heat.Evaluate(0.5f), 25);
    // A file of another type gives null here just as a missing file does, where LoadAsset would
    // throw.
    EXPECT_EQ(TryLoadAsset<Recipe>("Stove"), nullptr);
    EXPECT_EQ(TryLoadAsset<Recipe>("Bread"), nullptr);

    SceneObject& stove = LoadAsset<Template>("Stove")->Instantiate();
    // The Oven of the placed stove holds the recipe by now, so this release must spare it.
    AssetLibrary::Current().ReleaseUnused();
    EXPECT_EQ(stove.GetComponent<Oven>()->recipe, recipe.lock());

    stove.Destroy();
    RunFrames();
    AssetLibrary::Current().ReleaseUnused();
    EXPECT_TRUE(recipe.expired());
    EXPECT_EQ(AssetLibrary::Current().LoadedCount(), 0);
}

TEST_F(AssetsTest, PlacedTemplatesTakeOverridesAndReferIntoTheirOwnCopy) {
    Place(R"({"name": "Kitchen", "Oven": {"door": "right/hatch"}, "children": [
        {"template": "Stove"},
        {"id": "right", "template": "Stove", "position": [2, 0, 0], "Oven": {"degrees": 220},
         "overrides": {"hatch": {"position": [0, 1, 0]}}, "children": [{"name": "Pan"}]}]})");
    Oven& left = *At("Kitchen/Stove").GetComponent<Oven>();
    Oven& right = *At("Kitchen/right").GetComponent<Oven>();

    // Each copy's door leads to the hatch of that same copy. An object without a name is reached
    // by its id or, failing that, by the name of its template, hence Kitchen/right and
    // Kitchen/Stove.
    EXPECT_EQ(left.door.Get(), &At("Kitchen/Stove/hatch").GetTransform());
    // The placed copy at (2, 0, 0) plus its hatch, moved by the override to (0, 1, 0), gives (2,
    // 1, 0).
    EXPECT_EQ(right.door->Position(), Vec3(2, 1, 0));
    EXPECT_EQ(At("Kitchen").GetComponent<Oven>()->door, right.door);
    EXPECT_EQ(At("Kitchen/right/Pan").GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(right.recipe, left.recipe);
    // The two ovens share one recipe but are separate components: ringing the left one sets its
    // degrees to 20, while the right one keeps the 220 given where it was placed.
    left.onRing();
    EXPECT_EQ(left.degrees, 20);
    EXPECT_EQ(right.degrees, 220);
}

TEST_F(AssetsTest, ABrokenTemplateNamesFileAndPlaceAndLeavesNothingBehind) {
    AddAsset("Burnt", R"({"type": "Recipe", "portions": {"Mint": {"grams": 1.5}}})");
    // Each pair is the text of Broken.json and what must follow "Broken.json:1: " in the message.
    // A mistake in a file that is referred to gives both places: first the field Oven.recipe in
    // this file, then the file, line and field in Burnt.json.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{}, {"Oven": {"dor": "."}}]})", R"(children[1].Oven: no field "dor")"},
        {R"({"Ovn": {}})", "Ovn: no such component type"},
        {R"({"postion": [0, 0, 0]})", "postion: an object has no such key"},
        {R"({"position": [0, 0]})", "position: expected a list of 3 numbers, not a list of 2"},
        {R"({"active": "yes"})", R"(active: expected true or false, not "yes")"},
        {R"({"Oven": {"door": ".", "recipe": "Stove"}})",
         "Oven.recipe: Stove.json: is a Template, not a Recipe"},
        {R"({"Oven": {}})", R"(Oven: field "door" is required)"},
        {R"({"Oven": {"door": "attic"}})", R"(Oven.door: no object has the id "attic")"},
        {R"({"Oven": {"door": ".", "degrees": -1}})", "Oven.degrees: cannot be negative"},
        {R"({"Oven": {"door": ".", "recipe": "Burnt"}})",
         "Oven.recipe: Burnt.json:1: portions.Mint.grams: expected a whole number"},
        {R"({"id": "a", "children": [{"id": "a"}]})", R"(children[0] (a): the id "a" is taken)"},
        {R"({"children": [{"template": "Broken"}]})",
         "children[0] (Broken).template: Broken contains"},
        {R"({"template": "../Stove"})", R"(template: "../Stove" is not a path within)"},
        {R"({"template": "Grill"})", "template: Grill.json: no such file"},
        {R"({"template": "Stove", "overrides": {"lid": {}}})", "overrides.lid: Stove has no"},
        {R"({"template": "Stove", "scale": [1, -1, 1]})", "scale: a scale must be above zero"},
        {R"({"template": "Stove", "scale": [1, 1, 0]})", "scale: a scale must be above zero"},
        {R"({"template": "Stove", "overrides": {"hatch": {"scale": -2}}})",
         "overrides.hatch.scale: a scale must be above zero"},
        {R"({"MeshRenderer": {"materials": []}})", R"(MeshRenderer: field "model" is required)"},
        {R"({"MeshRenderer": {"model": null}})", R"(MeshRenderer: field "model" is required)"},
    };
    for (const auto& [json, error] : cases) {
        AddAsset("Broken", json);
        EXPECT_THAT([] { LoadAsset<Template>("Broken")->Instantiate(); },
                    ThrowsMessage<AssetError>(HasSubstr(std::string("Broken.json:1: ") + error)));
        // A mistake can lie deep in the tree, as in the second child of the first case, or come up
        // when references are resolved. None of the objects made up to then may stay in the scene.
        EXPECT_EQ(GetScene().ObjectCount(), 0);
        AssetLibrary::Current().ReleaseUnused();
    }
}

// How far a number gets decides how it is named. 1e400 is too large for a double, so it is refused
// with a line but no field. -1e39 fits a double but not a float, so it fails while the position is
// read and is named position[1]. Long texts are cut when quoted: a key of 300 letters to 200, and
// a 1 with 500 zeros to 40 characters.
TEST_F(AssetsTest, AnErrorGivesTheLineAndNamesTheObjectsOnTheWay) {
    // Written with "\n" for each line end, and read with every kind of line end.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n  \"children\": [\n    {},\n    {\"template\": \"Stove\",\n"
         "     \"Oven\": {\"degrees\": 1.5}}]}",
         "Broken.json:5: children[1] (Stove).Oven.degrees: expected a whole number"},
        {"{\"children\": [\n  {\"id\": \"left\", \"children\": [\n    {\"name\": \"Pan\",\n"
         "     \"postion\": 1}]}]}",
         "Broken.json:4: children[0] (left).children[0] (Pan).postion: an object has no such key"},
        {"{\"name\": \"a\",\n \"children\": [{\"name\": \"b\"},\n {\"position\": 1,\n"
         "   \"name\": \"c\", \"position\": 2}]}",
         R"(Broken.json:4: children[1] (c): the key "position" is given twice)"},
        {"{\"name\": \"a\", \"name\": \"b\"}", R"(Broken.json:1: the key "name" is given twice)"},
        {"{\"Oven\": {\"door\": \".\",\n  \"degrees\": 5}, \"Oven\": {}}",
         R"(Broken.json:2: the key "Oven" is given twice)"},
        {"{\n\n  \"name\": }", "Broken.json:3:11: syntax error while parsing value"},
        // Each mistake at the line of its own value, not of the object that holds it.
        {"{\"Oven\": {\"door\": \".\",\n  \"dor\": 1}}", "Broken.json:2: Oven: no field \"dor\""},
        // A text or a number that runs on for as long as the file is quoted only in part.
        {"{\"Oven\": {\"door\": \".\",\n  \"" + std::string(300, 'k') + "\": 1}}",
         "Broken.json:2: Oven: no field \"" + std::string(200, 'k') + "\"..."},
        {"{\"Oven\": {\"door\": \".\",\n  \"minutes\": 1" + std::string(500, '0') + "}}",
         "Broken.json:2: expected a number from -3.4e+38 to 3.4e+38, not 1" + std::string(39, '0') +
             "..."},
        {"{\"Oven\": {\"door\": \".\",\n  \"minutes\": 1e400}}",
         "Broken.json:2: expected a number from -3.4e+38 to 3.4e+38, not 1e400"},
        {"{\"name\": \"a\",\n \"position\": [0, -1e39, 0]}",
         "Broken.json:2: position[1]: expected a number from -3.4e+38 to 3.4e+38, not -1e+39"},
        {"{\"Oven\": {\"door\": \".\",\n  \"degrees\": 99999999999999999999}}",
         "Broken.json:2: Oven.degrees: expected a number from -2147483648 to 2147483647, not "
         "1e+20"},
        {"{\"Oven\": {\"door\": \".\",\n  \"degrees\": 3000000000}}",
         "Broken.json:2: Oven.degrees: expected a number from -2147483648 to 2147483647, not "
         "3000000000"},
        {"{\"layer\":\n 1e10}",
         "Broken.json:2: layer: expected a number from 0 to 31, not 10000000000.0"},
        {"{\"name\": \"a\",\n \"position\": " + std::string(300, '[') + "]}",
         "Broken.json:2: lists and objects nest deeper than 200"},
    };
    // The expected line numbers are the same in all three rounds, so "\r\n" has to count as one
    // line end and a lone "\r" as one too.
    for (const std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
        for (const auto& [json, error] : cases) {
            // The format :? prints the line end escaped, so that a failure shows which one was in
            // use.
            SCOPED_TRACE(fmt::format("{:?} {}", lineEnd, error));
            std::string text;
            for (const char c : json) {
                text += c == '\n' ? std::string(lineEnd) : std::string(1, c);
            }
            AddAsset("Broken", text);
            EXPECT_THAT([] { LoadAsset<Template>("Broken"); },
                        ThrowsMessage<AssetError>(HasSubstr(error)));
            AssetLibrary::Current().ReleaseUnused();
        }
    }
}

// In the first case "tru" breaks off at the closing brace, which is character 28. In the third,
// each accented letter takes two bytes in UTF-8 but counts once, so the stray 2 stands at column
// 31 and not 33. A byte order mark at the start is not counted, which leaves the stray 1 at column
// 14.
TEST_F(AssetsTest, ASyntaxErrorIsNamedAtItsLineAndTheColumnOfItsCharacter) {
    // A token that breaks off, at the character where it does; one that may not come there, where
    // it begins. A column counts characters.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "a", "active": tru})",
         "1:28: syntax error while parsing value - invalid literal"},
        {R"({"name": "a" "active": true})",
         "1:14: syntax error while parsing object - unexpected string literal"},
        {"{\"name\": \"\u00e9\u00e9\", \"children\": [1 2]}",
         "1:31: syntax error while parsing array - unexpected number literal"},
        {R"({"name": "a\qb"})",
         "1:13: syntax error while parsing value - invalid string: "
         "forbidden character after backslash"},
        {R"({"name": "a", "b\"c": 1 "d\"e\\": 2})",
         "1:25: syntax error while parsing object - unexpected string literal"},
        {R"({"name": "a",)", "1:14: syntax error while parsing object key - unexpected end"},
        {R"({"scale": 1.})", "1:13: syntax error while parsing value - invalid number"},
        {"{\"name\": \"a\nb\"}",
         "1:12: syntax error while parsing value - invalid string: "
         "control character U+000A (LF)"},
        {"{\r\"name\": \"a\",\r\"position\": [0, 0 0]}", "3:19: syntax error while parsing array"},
        {"{\r\n\"name\": \"a\",\r\n\"position\": [0, 0 0]}",
         "3:19: syntax error while parsing array"},
        {"\xef\xbb\xbf{\"name\": \"a\" 1}", "1:14: syntax error while parsing object"},
        {"{\"name\": \"" + std::string(300, 'x'),
         "1:311: syntax error while parsing value - invalid string: missing closing quote; last "
         "read: '\"" +
             std::string(39, 'x') + "...'"},
    };
    for (const auto& [json, error] : cases) {
        SCOPED_TRACE(json);
        AddAsset("Broken", json);
        EXPECT_THAT([] { LoadAsset<Template>("Broken"); },
                    ThrowsMessage<AssetError>(testing::StartsWith("Broken.json:" + error)));
        AssetLibrary::Current().ReleaseUnused();
    }
}

TEST_F(AssetsTest, AWholeNumberIsWholeHoweverItIsWritten) {
    // As the layer, in a field, in a record within a dictionary, and in a stored list.
    const auto read = [this](std::string_view number) {
        // The number goes in as text, so that its spelling reaches the parser unchanged. Doubled
        // braces are how fmt writes a single one, and {0} puts the same number in two places.
        AddAsset("Whole", fmt::format(R"({{"layer": {0}, "Oven": {{"door": ".", "degrees": {0},
            "recipe": "Portioned"}}}})",
                                      number));
        AddAsset("Portioned", fmt::format(R"({{"type": "Recipe", "portions": {{"Mint":
            {{"grams": {}}}}}}})",
                                          number));
        std::vector<int> read;
        {
            // The block ends the hold on the template, and with it on the recipe, before
            // ReleaseUnused runs. Otherwise the next call could get the assets read from the
            // previous number.
            const std::shared_ptr<Template> whole = LoadAsset<Template>("Whole");
            const Oven& oven = *whole->Prototype().GetComponent<Oven>();
            // One result for each of the four ways to read a number, which is why the comparison
            // below expects a vector of four.
            read = {whole->Prototype().Layer(), oven.degrees,
                    oven.recipe->portions.at(Flavour::Mint).grams,
                    FromJson<std::vector<int>>(fmt::format("[{}]", number)).value().at(0)};
        }
        AssetLibrary::Current().ReleaseUnused();
        return read;
    };
    const std::pair<const char*, int> wholes[] = {
        {"20", 20},     {"20.0", 20},  {"2e1", 20},  {"2E+1", 20}, {"2.0e1", 20},
        {"200e-1", 20}, {"0.2E2", 20}, {"1.0e0", 1}, {"-0.0", 0},  {"3.1e1", 31},
    };
    // The values stay within 0 to 31 because the number also serves as the layer, which accepts no
    // others.
    for (const auto& [number, value] : wholes) {
        SCOPED_TRACE(number);
        EXPECT_EQ(read(number), std::vector(4, value));
    }

    // Doubles near 20 lie about 3.6e-15 apart, so the extra 1e-15 is lost in the conversion, and
    // 1e-400 becomes 0. Whether such a number is whole can be told from its text alone.
    const std::pair<const char*, const char*> refused[] = {
        {"20.5", "expected a whole number, not 20.5"},
        {"1e-1", "expected a whole number, not 0.1"},
        {"3e9", "expected a number from -2147483648 to 2147483647, not 3000000000.0"},
        // Fractions that a double rounds to whole numbers, named as they are written.
        {"20.000000000000001", "expected a whole number, not 20.000000000000001"},
        {"19.99999999999999999", "expected a whole number, not 19.99999999999999999"},
        {"1e-400", "expected a whole number, not 1e-400"},
    };
    for (const auto& [number, problem] : refused) {
        SCOPED_TRACE(number);
        AddAsset("Broken", fmt::format(R"({{"Oven": {{"door": ".", "degrees": {}}}}})", number));
        EXPECT_THAT([] { LoadAsset<Template>("Broken"); },
                    ThrowsMessage<AssetError>(
                        HasSubstr(std::string("Broken.json:1: Oven.degrees: ") + problem)));
        // A bare list has no file or field to name, so just the problem itself is looked for.
        EXPECT_THAT([&] { FromJson<std::vector<int>>(fmt::format("[{}]", number)); },
                    ThrowsMessage<AssetError>(HasSubstr(problem)));
        AssetLibrary::Current().ReleaseUnused();
    }
}

TEST_F(AssetsTest, ATemplateOfTooManyObjectsIsRefusedAtTheFirstObjectTooMany) {
    // One object a line, and a broken one far beyond the limit that is never come to.
    std::string json = "{\"children\": [\n{}";
    for (int i = 1; i < 60'000; ++i) {
        json += i % 2 == 0 ? ",\n{\"template\": \"Stove\"}" : ",\n{\"name\": \"x\"}";
    }
    AddAsset("Broken", json + ",\n{\"Nonsense\": 1}]}");
    EXPECT_THAT([] { LoadAsset<Template>("Broken"); },
                ThrowsMessage<AssetError>(HasSubstr(
                    "Broken.json:33335: children[33333] (x): a template holds at most 50000 "
                    "objects, those that it places included")));
}

TEST_F(AssetsTest, AValueOutsideItsRangeOrRefusedByAValidationIsNamedAtItsLine) {
    // A file that names no type is a template.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"children\": [\n  {\"template\": \"Stove\",\n   \"Oven\": {\"degrees\": -5}}]}",
         "Broken.json:3: children[0] (Stove).Oven.degrees: cannot be negative"},
        {"{\"Oven\": {\"door\": \".\",\n  \"minutes\": 0}}",
         "Broken.json:2: Oven.minutes: must be above zero and at most 120, not 0"},
        {"{\"Oven\": {\"door\": \".\", \"minutes\": 120.5}}",
         "Broken.json:1: Oven.minutes: must be above zero and at most 120, not 120.5"},
        {"{\"Oven\": {\"door\": \".\", \"shelves\": [\n  2,\n  0]}}",
         "Broken.json:3: Oven.shelves[1]: must be at least 1, not 0"},
        {"{\"type\": \"Recipe\",\n \"color\": [1, 0,\n 255]}",
         "Broken.json:3: color[2]: must be from 0 to 1, not 255"},
        {"{\"type\": \"Recipe\",\n \"steps\": [\"mix\",\n \"bake\",\n \"bake\"]}",
         "Broken.json:4: steps[2]: repeats the step before"},
        {"{\"type\": \"Recipe\",\n \"steps\": []}", "Broken.json:2: steps: needs a step"},
    };
    for (const auto& [json, error] : cases) {
        SCOPED_TRACE(json);
        AddAsset("Broken", json);
        // LoadFile takes the type from the file itself, which the cases need because they hold
        // both templates and recipes.
        EXPECT_THAT([] { AssetLibrary::Current().LoadFile("Broken.json"); },
                    ThrowsMessage<AssetError>(HasSubstr(error)));
        AssetLibrary::Current().ReleaseUnused();
    }
    // The limits themselves are accepted where a range includes them: 120 for minutes and 1 for
    // shelves.
    AddAsset("Good", R"({"Oven": {"door": ".", "minutes": 120, "shelves": [1, 4]}})");
    EXPECT_EQ(LoadAsset<Template>("Good")->Prototype().GetComponent<Oven>()->minutes, 120);
}

TEST_F(AssetsTest, AConfigurationGivesNoKeyTwice) {
    AddAsset("Burnt",
             "{\"type\": \"Recipe\",\n \"portions\": {\"Mint\": {\"grams\": 1},\n"
             " \"Mint\": {\"grams\": 2}}}");
    EXPECT_THAT([] { LoadAsset<Recipe>("Burnt"); },
                ThrowsMessage<AssetError>(HasSubstr(R"(Burnt.json:3: portions: the key "Mint")")));
    // Stored data is read leniently.
    EXPECT_EQ(FromJson<Portion>(R"({"grams": 1, "grams": 2})")->grams, 2);
}

TEST_F(AssetsTest, RecordsGoToJsonAndBack) {
    const std::string text = ToJson(std::vector<Portion>{{1, "a \"b\""}, {2, ""}});
    EXPECT_EQ(text, R"([{"grams":1,"label":"a \"b\""},{"grams":2,"label":""}])");
    EXPECT_EQ(FromJson<std::vector<Portion>>(text)->front().label, "a \"b\"");
    // A key that the record does not have is skipped, unlike in an asset file, where it is an
    // error. The text null gives an empty result, while text that breaks off throws.
    EXPECT_EQ(FromJson<Portion>(R"({"grams": 3, "newer": true})")->grams, 3);
    EXPECT_FALSE(FromJson<std::vector<int>>("null"));
    EXPECT_THROW(FromJson<std::vector<int>>("[1,"), AssetError);
}

TEST_F(AssetsTest, AFilesReadingAndItsParseStopWithinItWhenItsSourceSaysSo) {
    // Padded far beyond a step of reading, as a level might be.
    const std::string big = R"({"name": "Big",)" + std::string(3 * AssetSource::ReadingStep, ' ') +
                            R"("children": []})";
    // The function below notes each file it is asked about and answers with goOn. It captures both
    // by reference, so they are declared before the sources that use it and outlive them.
    std::vector<std::string> asked;
    bool goOn = true;
    const auto ask = [&](std::string_view file) {
        asked.emplace_back(file);
        return goOn;
    };
    const TemporaryFolder folder;
    folder.Write("Big.json", big);
    const FolderAssetSource files(folder.Path(), ask);
    EXPECT_EQ(files.Read("Big.json"), big);
    EXPECT_THAT(asked, testing::Contains("Big.json"));
    goOn = false;
    asked.clear();
    EXPECT_THROW(files.Read("Big.json"), ReadingStopped);
    // Exactly one question: the first refusal ends the reading.
    EXPECT_THAT(asked, testing::ElementsAre("Big.json"));

    // A parse asks the source of the run, also where the text came at once. A load that is
    // stopped, within a file that another names too, is no fault of either, and reads nothing
    // again to find one.
    EndRun();
    const std::string cake = R"({"type": "Recipe",)" +
                             std::string(3 * AssetSource::ReadingStep, ' ') +
                             R"("steps": ["mix"]})";
    // Made after EndRun has ended the fixture's run. Types belong to a run, so the engine's and
    // the test's own are registered again before anything is loaded.
    Runtime run({std::make_shared<HeldAssets>(
        std::map<std::string, std::string>{
            {"Cake.json", cake}, {"Stove.json", R"({"Oven": {"door": ".", "recipe": "Cake"}})"}},
        ask)});
    RegisterTypes(run.Types());
    run.Types().Add<Recipe, Oven>();
    asked.clear();
    EXPECT_THROW(JsonDocument("Cake.json", cake), ReadingStopped);
    EXPECT_THAT(asked, testing::ElementsAre("Cake.json"));
    asked.clear();
    EXPECT_THROW(LoadAsset<Template>("Stove"), ReadingStopped);
    // Stove's short text is parsed without a question, so the first one comes within Cake. That it
    // is also the last shows that Cake was not parsed a second time.
    EXPECT_THAT(asked, testing::ElementsAre("Cake.json"));
    goOn = true;
    // The stop was not kept as a failure: the same load succeeds once the answer is yes.
    EXPECT_TRUE(LoadAsset<Template>("Stove")->Prototype().GetComponent<Oven>()->recipe);
}
