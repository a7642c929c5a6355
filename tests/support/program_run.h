#pragma once

#include <string>

/// What a program that a test starts through the shell wrote and how it ended.
struct ProgramOutcome {
    /// Its standard output, and its errors where the command sends them there too.
    std::string output;
    /// Its exit status; -1 when no shell could be started.
    int status = -1;
};

/// Runs `command` in the shell and waits for it to end.
ProgramOutcome RunCommand(const std::string& command);
