#include <cstdio>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/program_run.h"
#include "support/shipped_assets.h"
#include "support/temporary_folder.h"

namespace {

#if defined(CHECK_CONTENT_PROGRAM) && defined(PLAYTEST_PROGRAM)

/// What the program wrote, and its status as the shell saw it, when it was sent `signal` once
/// `ready`, a condition of the shell, held. It runs in `folder`, in the background of a shell
/// without job control, which has it ignore SIGINT to begin with, as a script would.
ProgramOutcome StopProgram(const TemporaryFolder& folder, const std::string& command,
                           std::string_view ready, std::string_view signal) {
    // The system's drivers leak, and are unloaded before a suppression could name them.
    return RunCommand(
        fmt::format("cd '{}' || exit 1; env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "
                    "{} >said 2>&1 & "
                    "until {} || ! kill -0 $! 2>/dev/null; do sleep 0.05; done; kill -{} $!; wait "
                    "$! 2>/dev/null; "
                    "status=$?; cat '{}/said'; exit $status",
                    folder.Path(), command, ready, signal, folder.Path()));
}

/// A copy of the game's assets with so many levels that checking it takes some seconds.
std::string ManyLevels(const TemporaryFolder& folder) {
    constexpr int Levels = 1000;
    const std::string assets = CopyShippedAssets(folder.Path());
    std::string config = folder.Read("assets/Configs/LevelsConfig.json").value();
    const std::size_t count = config.find("\"levels\": ") + 10;
    config.replace(count, config.find(',', count) - count, std::to_string(Levels));
    folder.Write("assets/Configs/LevelsConfig.json", config);
    for (int number = 21; number <= Levels; ++number) {
        std::filesystem::copy_file(fmt::format("{}/Levels/{}.json", assets, number % 20 + 1),
                                   fmt::format("{}/Levels/{}.json", assets, number));
    }
    return assets;
}

#endif

TEST(StoppingProgramTest, ASignalStopsEachToolAtOnceWithTheSignalsStatus) {
#if !defined(CHECK_CONTENT_PROGRAM) || !defined(PLAYTEST_PROGRAM)
    GTEST_SKIP() << "this build cannot start the tools";
#else
    const TemporaryFolder checked;
    const std::string manyLevels = ManyLevels(checked);
    struct Case {
        std::string name;
        std::string command;
        /// When the tool is at work.
        std::string ready;
        std::string said;
    };
    std::vector<Case> cases = {
        {"check-content", fmt::format("'{}' '{}'", CHECK_CONTENT_PROGRAM, manyLevels), "sleep 1",
         "check-content: stopped by {} before the check was done\n"},
        // Between two rounds of many, once it has played one.
        {"playtest", fmt::format("'{}' --rounds 1000 --save-dir .", PLAYTEST_PROGRAM),
         "grep -q '\"round\"' said", "playtest: stopped by {}\n"},
#ifdef PREVIEW_PROGRAM
        {"preview",
         fmt::format("'{}' Levels/1 picture.png --size 32,32 --seconds 100000 --assets '{}'",
                     PREVIEW_PROGRAM, ShippedAssetFolder()),
         "sleep 1", "preview: stopped by {}, and no picture was taken\n"},
#endif
    };
    for (const Case& tool : cases) {
        for (const auto& [signal, status] : {std::pair{"INT", 130}, {"TERM", 143}}) {
            SCOPED_TRACE(tool.name + " SIG" + signal);
            const TemporaryFolder folder;
            const ProgramOutcome outcome = StopProgram(folder, tool.command, tool.ready, signal);

            EXPECT_THAT(outcome.output, testing::EndsWith(fmt::format(
                                            fmt::runtime(tool.said), std::string("SIG") + signal)));
            EXPECT_EQ(outcome.status, status);
            // What it had saved is whole.
            if (tool.name == "playtest") {
                EXPECT_THAT(folder.Read("save.json").value_or(""), testing::EndsWith("}\n"));
            }
        }
    }
#endif
}

TEST(StoppingProgramTest, ASignalStopsTheCheckAtItsNextStepAndItReadsNoMore) {
#if !defined(CHECK_CONTENT_PROGRAM) || !defined(PLAYTEST_PROGRAM)
    GTEST_SKIP() << "this build cannot start the tools";
#else
    const TemporaryFolder checked;
    const std::string assets = ManyLevels(checked);
    std::uintmax_t weight = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        weight += entry.is_regular_file() ? entry.file_size() : 0;
    }
    // Once it has read as much as the assets weigh, it holds the levels to the rules, and much is
    // left to read: the levels again, as the game loads them. What it reads after the signal, as
    // the system counts it, is what it read last before it was gone.
    const ProgramOutcome outcome = RunCommand(fmt::format(
        R"sh(cd '{}' || exit 1
        env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen '{}' '{}' >/dev/null 2>&1 &
        check=$!
        read() {{ sed -n 's/^rchar: //p' /proc/$check/io 2>/dev/null; }}
        until [ "$(read)" -ge {} ] 2>/dev/null || ! kill -0 $check 2>/dev/null; do sleep 0.05; done
        before=$(read); kill -INT $check
        after=$before; while now=$(read) && [ -n "$now" ]; do after=$now; sleep 0.05; done
        wait $check; echo "$? $((after - before))")sh",
        checked.Path(), CHECK_CONTENT_PROGRAM, assets, weight));

    int status = 0;
    std::uintmax_t readAfter = 0;
    ASSERT_EQ(std::sscanf(outcome.output.c_str(), "%d %ju", &status, &readAfter), 2)
        << outcome.output;
    EXPECT_EQ(status, 130);
    // No more than the file or frame that it was at, the largest of which is far smaller.
    EXPECT_LT(readAfter, weight / 4);
#endif
}

TEST(StoppingProgramTest, ASignalStopsEachToolWithinTheReadingOfALargeFile) {
#if !defined(CHECK_CONTENT_PROGRAM) || !defined(PLAYTEST_PROGRAM)
    GTEST_SKIP() << "this build cannot start the tools";
#else
    const TemporaryFolder checked;
    const std::string assets = CopyShippedAssets(checked.Path());
    // A level padded with blanks to many steps of reading and parsing.
    constexpr std::size_t Padding = std::size_t{64} << 20;
    std::string level = checked.Read("assets/Levels/1.json").value();
    level.insert(level.rfind('}'), Padding, ' ');
    checked.Write("assets/Levels/1.json", level);
    // The check reads the level twice in a row, and parses it after each reading: once it has
    // read as much as the level, and not yet twice as much, it is at the level.
    const auto read = [](std::size_t from, std::size_t to) {
        return fmt::format(
            R"(r=$(sed -n 's/^rchar: //p' /proc/$!/io); [ "${{r:-0}}" -ge {} ] && [ "$r" -lt {} ])",
            from, to);
    };
    // The play-tester reads the level twice in a row, and then parses it: once it has read as much
    // as the level, it is at the level, and reads no more of it.
    const struct {
        std::string command, atTheLevel, said;
    } tools[] = {
        {fmt::format("'{}' '{}'", CHECK_CONTENT_PROGRAM, assets),
         read(level.size(), 2 * level.size()),
         "check-content: stopped by SIG{} while reading Levels/1.json, before the check was "
         "done\n"},
        {fmt::format("'{}' --assets '{}' --level 1 --save-dir .", PLAYTEST_PROGRAM, assets),
         read(level.size(), 3 * level.size()),
         "playtest: stopped by SIG{} while reading Levels/1.json\n"},
    };
    for (const auto& [command, atTheLevel, said] : tools) {
        for (const auto& [signal, status] : {std::pair{"INT", 130}, {"TERM", 143}}) {
            SCOPED_TRACE(command + " " + signal);
            const TemporaryFolder folder;
            const ProgramOutcome outcome = StopProgram(folder, command, atTheLevel, signal);
            EXPECT_THAT(outcome.output, testing::EndsWith(fmt::format(fmt::runtime(said), signal)));
            EXPECT_EQ(outcome.status, status);
        }
    }
#endif
}

} // namespace
