#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/program_run.h"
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

    const ProgramOutcome outcome =
        RunCommand(fmt::format("'{}' --assets '{}' 2>&1", PLAYTEST_PROGRAM, assets));

    EXPECT_THAT(outcome.output, Not(HasSubstr("errors")));
    EXPECT_THAT(outcome.output, HasSubstr("playtest: The main scene cannot be loaded: "
                                          "Scenes/GameProd.json:54:"));
    EXPECT_NE(outcome.status, 0);
#endif
}

} // namespace
