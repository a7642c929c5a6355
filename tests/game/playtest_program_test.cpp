#include <cstdio>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/shipped_assets.h"
#include "support/temporary_folder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(PlaytestProgramTest, AGameThatCannotStartGivesNoCountOfErrorsAndFails) {
#ifndef PLAYTEST_PROGRAM
    GTEST_SKIP() << "this build cannot start the play-tester";
#else
    const TemporaryFolder folder;
    const std::string assets = folder.Path() + "/assets";
    std::filesystem::copy(ShippedAssetFolder(), assets, std::filesystem::copy_options::recursive);
    std::string scene = folder.Read("assets/Scenes/GameProd.json").value();
    scene.replace(scene.find("Configs/CoreConfig"), 18, "Configs/Missing");
    folder.Write("assets/Scenes/GameProd.json", scene);

    const std::string command = fmt::format("'{}' --assets '{}' 2>&1", PLAYTEST_PROGRAM, assets);
    FILE* program = popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string output(4096, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), program));
    const int status = WEXITSTATUS(pclose(program));

    EXPECT_THAT(output, Not(HasSubstr("errors")));
    EXPECT_THAT(output, HasSubstr("playtest: The main scene cannot be loaded: "
                                  "Scenes/GameProd.json:54:"));
    EXPECT_NE(status, 0);
#endif
}

} // namespace
