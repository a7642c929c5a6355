#include <filesystem>
#include <iterator>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backends/posix/save_folder_lock.h"
#include "support/program_run.h"
#include "support/shipped_assets.h"
#include "support/temporary_folder.h"

namespace {

/// Runs the program in `folder`, which is also its save folder. `sequel` ends the shell's line.
ProgramOutcome RunProgram(const TemporaryFolder& folder, std::string_view environment,
                          std::string_view arguments, std::string_view sequel = "") {
    // The system's drivers leak, and are unloaded before a suppression could name them.
    return RunCommand(
        fmt::format("cd '{}'; env -i ASAN_OPTIONS=detect_leaks=0 {} '{}' --save-dir . {} 2>&1 {}",
                    folder.Path(), environment, GLIMTRAIL_PROGRAM, arguments, sequel));
}

TEST(ProgramTest, WhatStopsItFromStartingIsOneSentenceAndAStatus) {
    const TemporaryFolder folder;
    folder.Write("assets/Scenes/Boot.json", R"({"children": [{"Nonsense": {}}]})");

    struct Case {
        std::string_view environment, arguments, complaint;
        int status;
    };
    for (const auto& [environment, arguments, complaint, status] :
         {Case{"", "--fast", "no option", 2},
          {"", "--assets nowhere", "no assets folder", 1},
          {"", "--assets assets", "no display", 3},
          {"SDL_VIDEODRIVER=dummy", "--assets assets", "no OpenGL ES 3", 1},
          {"SDL_VIDEODRIVER=offscreen", "--assets assets", "Scenes/Boot.json", 1}}) {
        SCOPED_TRACE(complaint);
        const ProgramOutcome outcome = RunProgram(folder, environment, arguments);

        EXPECT_THAT(outcome.output,
                    testing::MatchesRegex(fmt::format("glimtrail: [^\n]*{}[^\n]*\n", complaint)));
        EXPECT_EQ(outcome.status, status);
    }
}

TEST(ProgramTest, ASecondGameOnAHeldSaveFolderSaysSoWritesNothingThereAndFails) {
    struct Case {
        std::string_view name, program;
        std::string arguments;
    };
    for (const auto& [name, program, arguments] :
         {Case{"glimtrail", GLIMTRAIL_PROGRAM,
               fmt::format("--size 90x160 --assets '{}'", ShippedAssetFolder())},
          {"playtest", PLAYTEST_PROGRAM, "--rounds 1"}}) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const backends::SaveFolderLock held(folder.Path());

        // A game that started all the same is stopped after a while.
        const ProgramOutcome outcome = RunCommand(fmt::format(
            "cd '{}'; env -i ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen '{}' --save-dir "
            ". {} 2>&1 & for i in $(seq 100); do kill -0 $! 2>/dev/null || break; sleep 0.1; "
            "done; kill -KILL $! 2>/dev/null; wait $!",
            folder.Path(), program, arguments));

        EXPECT_EQ(outcome.output,
                  fmt::format("{}: another game that is running holds the save folder {}, and "
                              "only one at a time may play with it\n",
                              name, folder.Path()));
        EXPECT_EQ(outcome.status, 1);
        // Its lock file alone.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST(ProgramTest, ARefusedGameWhoseBoxWaitsForAPersonEndsWhenAskedAndTheBoxGoesWithIt) {
    if (RunCommand("command -v Xvfb xwininfo >/dev/null").status != 0) {
        GTEST_SKIP() << "Xvfb or xwininfo is not installed (scripts/setup test installs them), so "
                        "there is no display to show the box on";
    }
    const TemporaryFolder folder;
    const backends::SaveFolderLock held(folder.Path() + "/saves");
    // A display of the test's own for each signal, on a number that is free. The game is started
    // in the background of a script, which has it ignore SIGINT to begin with; one that runs on
    // is killed after a while.
    const ProgramOutcome outcome = RunCommand(fmt::format(
        R"(cd '{}' || exit 1
        box() {{ xwininfo -display $display -root -tree 2>/dev/null | grep -q '"Glimtrail"'; }}
        for signal in INT TERM; do
            rm -f display
            Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>display 2>/dev/null & xvfb=$!
            for i in $(seq 200); do [ -s display ] || ! kill -0 $xvfb && break; sleep 0.05; done
            display=:$(cat display)
            env -i DISPLAY=$display ASAN_OPTIONS=detect_leaks=0 '{}' --save-dir saves \
                --assets '{}' >/dev/null 2>&1 & game=$!
            for i in $(seq 400); do box || ! kill -0 $game && break; sleep 0.05; done
            box && echo "$signal: the box is up"
            kill -$signal $game
            for i in $(seq 200); do kill -0 $game || break; sleep 0.05; done
            kill -0 $game && {{ echo "$signal: the game runs on"; kill -KILL $game; }}
            wait $game; echo "$signal: $?"
            for i in $(seq 200); do box || break; sleep 0.05; done
            box && echo "$signal: the box stays"
            kill $xvfb; wait $xvfb
        done 2>/dev/null)",
        folder.Path(), GLIMTRAIL_PROGRAM, ShippedAssetFolder()));

    // Ended by the signal, as the shell sees it.
    EXPECT_EQ(outcome.output, "INT: the box is up\nINT: 130\nTERM: the box is up\nTERM: 143\n");
}

TEST(ProgramTest, AGameHoldsItsSaveFolderForAsLongAsItRunsAndNoLonger) {
    const TemporaryFolder folder;
    const std::string saves = folder.Path() + "/saves";
    // The first game's first save shows that it is playing; a desktop game and a play-tester are
    // started meanwhile, and again once the first has been stopped. A game that is let in where it
    // should not be is stopped after a while.
    const ProgramOutcome outcome = RunCommand(fmt::format(
        R"(cd '{}' || exit 1
        game() {{ exec env -i ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "$@" '{}' \
            --save-dir saves --size 90x160 --assets '{}'; }}
        playtest() {{ env -i ASAN_OPTIONS=detect_leaks=0 '{}' --save-dir saves --rounds 1; }}
        until_saved() {{ while [ ! -e saves/save.json ] && kill -0 $1; do sleep 0.05; done; }}
        game >first 2>&1 & first=$!
        until_saved $first
        (game timeout 10) 2>&1; echo "desktop game: $?"
        playtest 2>&1; echo "play-tester: $?"
        kill -0 $first && echo "the first plays on"; kill -TERM $first; wait $first
        echo "the first: $?"; cat first
        rm saves/save.json
        game >second 2>&1 & second=$!
        until_saved $second; kill -TERM $second; wait $second; echo "desktop game after it: $?"
        cat second
        playtest >/dev/null 2>&1; echo "play-tester after it: $?")",
        folder.Path(), GLIMTRAIL_PROGRAM, ShippedAssetFolder(), PLAYTEST_PROGRAM));

    const std::string held = fmt::format(
        "another game that is running holds the save folder {}, and only one at a time may play "
        "with it\n",
        saves);
    EXPECT_EQ(outcome.output, fmt::format("glimtrail: {}desktop game: 1\nplaytest: {}play-tester: "
                                          "1\nthe first plays on\nthe first: 0\ndesktop game "
                                          "after it: 0\nplay-tester after it: 0\n",
                                          held, held));
}

TEST(ProgramTest, ASignalToStopEndsItQuietly) {
    for (const char* signal : {"INT", "TERM"}) {
        SCOPED_TRACE(signal);
        const TemporaryFolder folder;
        // The first save shows that the game is running.
        const std::string sequel = fmt::format(
            "& while [ ! -e save.json ] && kill -0 $!; do sleep 0.05; done; kill -{} $!; wait $!",
            signal);
        const ProgramOutcome outcome =
            RunProgram(folder, "SDL_VIDEODRIVER=offscreen",
                       fmt::format("--size 90x160 --assets '{}'", ShippedAssetFolder()), sequel);

        EXPECT_EQ(outcome.output, "");
        EXPECT_EQ(outcome.status, 0);
    }
}

} // namespace
