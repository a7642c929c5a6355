/*
 * Starts the play-tester as a program of its own through the shell and judges what it prints and
 * the status it exits with. Each test works in a temporary folder, and is skipped where the build
 * defines no PLAYTEST_PROGRAM.
 */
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
    const std::string assets = CopyShippedAssets(folder.Path());
    std::string scene = folder.Read("assets/Scenes/GameProd.json").value();
    // 18 is the length of "Configs/CoreConfig". The new name holds no line break, so the lines of
    // the scene keep their numbers, on which the 54 in the expected message depends.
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

TEST(PlaytestProgramTest, OneGameAtATimePlaysWithASaveFolderAndOneThatWasKilledHoldsNothing) {
#ifndef PLAYTEST_PROGRAM
    GTEST_SKIP() << "this build cannot start the play-tester";
#else
    const TemporaryFolder folder;
    const std::string saves = folder.Path() + "/save";
    // The first game's first save shows that it is playing; the second is started meanwhile, and
    // the third once the first has been killed.
    const ProgramOutcome outcome = RunCommand(fmt::format(
        R"(p='{}'; d='{}'; "$p" --save-dir "$d" --rounds 100000 >/dev/null 2>&1 &
        while [ ! -e "$d/save.json" ] && kill -0 $!; do sleep 0.05; done
        "$p" --save-dir "$d" --rounds 1 2>&1; echo "second: $?"
        kill -0 $! && echo "the first plays on"; {{ kill -KILL $!; wait $!; }} 2>/dev/null
        "$p" --save-dir "$d" --rounds 1 >/dev/null 2>&1; echo "after the kill: $?")",
        PLAYTEST_PROGRAM, saves));

    // The text must match exactly, so the second game may print nothing but its refusal; the first
    // and third write to /dev/null. `$!` stays the first game throughout, as only that one runs in
    // the background, and waiting for it after the kill ensures that it is gone before the third
    // starts.
    EXPECT_EQ(outcome.output,
              fmt::format("playtest: another game that is running holds the save folder {}, and "
                          "only one at a time may play with it\nsecond: 1\nthe first plays on\n"
                          "after the kill: 0\n",
                          saves));
#endif
}

} // namespace
