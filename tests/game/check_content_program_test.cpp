#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/program_run.h"
#include "support/shipped_assets.h"
#include "support/temporary_folder.h"

namespace {

#ifdef CHECK_CONTENT_PROGRAM
ProgramOutcome CheckFolder(const std::string& folder) {
    // The program compiles the shaders with the system's graphics driver, which leaks.
    return RunCommand(
        fmt::format("ASAN_OPTIONS=detect_leaks=0 '{}' '{}' 2>&1", CHECK_CONTENT_PROGRAM, folder));
}
#endif

TEST(CheckContentProgramTest, AMistakeInACopyOfTheAssetsIsOneLineAndAFailure) {
#ifndef CHECK_CONTENT_PROGRAM
    GTEST_SKIP() << "this build cannot start the content check";
#else
    const TemporaryFolder folder;
    const std::string assets = CopyShippedAssets(folder.Path());
    std::string material = folder.Read("assets/Materials/Sweet.json").value();
    material.replace(material.find("Shaders/Lit"), 11, "Shaders/Lt");
    folder.Write("assets/Materials/Sweet.json", material);

    const ProgramOutcome outcome = CheckFolder(assets);

    EXPECT_EQ(outcome.output, "Materials/Sweet.json:3: shader: Shaders/Lt.glsl: no such file\n");
    EXPECT_EQ(outcome.status, 1);
#endif
}

TEST(CheckContentProgramTest, PassesOverWhatAnAuthorsToolsLeaveAndNamesAnyOtherStrayFile) {
#ifndef CHECK_CONTENT_PROGRAM
    GTEST_SKIP() << "this build cannot start the content check";
#else
    const TemporaryFolder folder;
    const std::string assets = CopyShippedAssets(folder.Path());
    // An editor's swap file of a level open in it, its backup, a desktop's note and a hidden
    // folder, none of them content; then a file that is not hidden and that the game never loads.
    folder.Write("assets/Levels/.3.json.swp", std::string("\0\1swap", 6));
    folder.Write("assets/Levels/3.json~", "{ \"children\": [");
    folder.Write("assets/.DS_Store", std::string("\0\0\0\1", 4));
    folder.Write("assets/Materials/.drafts/Sweet.json", R"({"type": "Material"})");
    folder.Write("assets/Levels/notes.txt", "Level 3 is too hard");

    const ProgramOutcome outcome = CheckFolder(assets);

    EXPECT_EQ(outcome.output, "Levels/notes.txt: the game loads no file of this kind\n");
    EXPECT_EQ(outcome.status, 1);
#endif
}

TEST(CheckContentProgramTest, EachShaderMistakeIsOneLineAtTheFileAndLineWhereItIsWritten) {
#ifndef CHECK_CONTENT_PROGRAM
    GTEST_SKIP() << "this build cannot start the content check";
#else
    const TemporaryFolder folder;
    const std::string assets = CopyShippedAssets(folder.Path());
    const auto change = [&](const std::string& file, const std::string& from,
                            const std::string& to) {
        std::string text = folder.Read("assets/" + file).value();
        text.replace(text.find(from), from.size(), to);
        folder.Write("assets/" + file, text);
    };
    // Line 12 of the file that Lit and Depth include, and line 49 of Lit, in linear fog only.
    change("Shaders/Mesh.glsl", "vec4(position, 1.0)", "vec4(position, zork)");
    change("Shaders/Lit.glsl", "exp(-fog.y * range)", "exp(-fog.y * florp)");
    // Line 16 of the shader that draws the world's normals in place of a material's own.
    change("Shaders/Normals.glsl", "gl_FragCoord.z)", "gl_FragCoord.z + florp)");
    // Uniforms written as the language allows: one that the sky's materials set, and one that
    // none does, which only the compiler's list holds the reading to.
    change("Shaders/Sky.glsl", "uniform float _TopSpan;", "uniform float \\\n    _TopSpan;");
    change("Shaders/Sky.glsl", "out vec4 pixel;",
           "#define COLOR(name) uniform vec4 name;\nCOLOR(_Unset)\nout vec4 pixel;");
    change("Shaders/Sky.glsl", "1.0);\n}", "1.0) + min(_Unset, vec4(0.0));\n}");
    std::string sky = folder.Read("assets/Shaders/Sky.glsl").value();
    for (auto at = sky.find('\n'); at != std::string::npos; at = sky.find('\n', at + 2)) {
        sky.replace(at, 1, "\r\n");
    }
    folder.Write("assets/Shaders/Sky.glsl", sky);

    const ProgramOutcome outcome = CheckFolder(assets);

    std::vector<std::string> lines;
    std::istringstream said(outcome.output);
    for (std::string line; std::getline(said, line);) {
        EXPECT_EQ(std::ranges::count(lines, line), 0) << line;
        lines.push_back(line);
    }
    EXPECT_THAT(lines, testing::Each(testing::ContainsRegex(
                           "^Shaders/(Mesh\\.glsl:12|Lit\\.glsl:49|Normals\\.glsl:16): .*error")));
    EXPECT_THAT(lines, testing::Contains("Shaders/Mesh.glsl:12: error: `zork' undeclared"));
    EXPECT_THAT(lines, testing::Contains("Shaders/Lit.glsl:49: error: `florp' undeclared"));
    EXPECT_THAT(lines, testing::Contains("Shaders/Normals.glsl:16: error: `florp' undeclared"));
    EXPECT_EQ(outcome.status, 1);
#endif
}

TEST(CheckContentProgramTest, APreviewDrawnWithABrokenShaderNamesItsMistakeAndTakesNoPicture) {
#ifndef PREVIEW_PROGRAM
    GTEST_SKIP() << "this build cannot start the preview";
#else
    const TemporaryFolder folder;
    const std::string assets = CopyShippedAssets(folder.Path());
    std::string lit = folder.Read("assets/Shaders/Lit.glsl").value();
    lit.replace(lit.find("length(toCamera)"), 16, "length(florp)");
    folder.Write("assets/Shaders/Lit.glsl", lit);

    const ProgramOutcome outcome = RunCommand(fmt::format(
        "cd '{}' && ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen '{}' Levels/1 "
        "picture.png --size 32,32 --assets '{}' 2>&1",
        folder.Path(), PREVIEW_PROGRAM, assets));

    EXPECT_THAT(outcome.output,
                testing::StartsWith("preview: Shaders/Lit.glsl:63: error: `florp' undeclared\n"));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_FALSE(folder.Read("picture.png"));
#endif
}

TEST(CheckContentProgramTest, AFolderThatHoldsNoAssetsIsOneSentence) {
#ifndef CHECK_CONTENT_PROGRAM
    GTEST_SKIP() << "this build cannot start the content check";
#else
    // Such as the folder of one kind of asset, given in place of the whole.
    const TemporaryFolder folder;
    folder.Write("Levels/1.json", R"({"children": []})");
    folder.Write("Levels/2.json", "{");

    const ProgramOutcome outcome = CheckFolder(folder.Path() + "/Levels");

    EXPECT_THAT(outcome.output,
                testing::MatchesRegex("check-content: [^\n]* is not an assets folder[^\n]*\n"));
    EXPECT_EQ(outcome.status, 2);
#endif
}

} // namespace
