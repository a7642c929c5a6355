/*
 * Reads the clock, the program's own path and the environment, and mutes standard error for as
 * long as an object lives, by pointing its descriptor elsewhere and back.
 */
#include "backends/posix/system.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace backends {

std::int64_t UptimeMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

std::string FindAssetFolder() {
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe");
    // For /opt/game/bin/run this looks in /opt/game/bin, /opt/game, /opt and at last /, which has
    // no relative path and so ends the loop.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "assets")) {
            return folder / "assets";
        }
    }
    throw std::runtime_error("there is no assets folder near the program; name one with --assets");
}

std::string UserDataFolder() {
    // An empty or relative value counts as unset, or the data would depend on the working folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return data;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share";
    }
    return {};
}

// Where standard error is closed this gives -1, and constructor and destructor then both leave
// descriptors alone.
QuietStandardError::QuietStandardError() : _original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (_original < 0) {
        return;
    }
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        // Redirects the descriptor itself, so C libraries are muted too, on every thread of the
        // process.
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietStandardError::~QuietStandardError() {
    if (_original >= 0) {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }
}

} // namespace backends
