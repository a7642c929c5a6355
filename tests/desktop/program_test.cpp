#include <cstdio>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/temporary_folder.h"

namespace {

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
        // The system's drivers leak, and are unloaded before a suppression could name them.
        const std::string command = fmt::format(
            "cd '{}' && env -i ASAN_OPTIONS=detect_leaks=0 {} '{}' --save-dir . {} 2>&1",
            folder.Path(), environment, GLIMTRAIL_PROGRAM, arguments);
        FILE* program = popen(command.c_str(), "r");
        ASSERT_NE(program, nullptr);
        std::string output(4096, '\0');
        output.resize(std::fread(output.data(), 1, output.size(), program));
        const int result = pclose(program);

        EXPECT_THAT(output,
                    testing::MatchesRegex(fmt::format("glimtrail: [^\n]*{}[^\n]*\n", complaint)));
        EXPECT_EQ(WEXITSTATUS(result), status);
    }
}

} // namespace
