/*
 * Runs a shell command and gathers its output in chunks up to the end before closing the pipe, so
 * that long output cannot leave the program stuck on a full pipe.
 */
#include "support/program_run.h"

#include <array>
#include <cstdio>

#include <sys/wait.h>

ProgramOutcome RunCommand(const std::string& command) {
    FILE* program = popen(command.c_str(), "r");
    if (program == nullptr) {
        return {"no shell could be started", -1};
    }
    std::string output;
    std::array<char, 4096> chunk{};
    for (std::size_t read = 0; (read = std::fread(chunk.data(), 1, chunk.size(), program)) > 0;) {
        output.append(chunk.data(), read);
    }
    const int result = pclose(program);
    return {output, WEXITSTATUS(result)};
}
