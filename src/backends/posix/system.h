#pragma once

#include <cstdint>
#include <string>

namespace backends {

/// Since the machine was started, sleep included.
std::int64_t UptimeMilliseconds();

/// The nearest folder named "assets" beside or above the running program, whatever the working
/// folder is. Throws std::runtime_error when there is none.
std::string FindAssetFolder();

/// Where the user's applications keep their data; empty for a user without a home.
std::string UserDataFolder();

/// Drops what is written to standard error while it lives. The system's display and sound
/// libraries complain there, at length, about every driver that they try in vain.
class QuietStandardError {
public:
    QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError();

private:
    int _original;
};

} // namespace backends
