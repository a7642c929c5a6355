#pragma once

#include <array>
#include <stdexcept>

#include <signal.h>

namespace backends {

/// Turns SIGINT and SIGTERM into a request to stop, which the program's work loop asks after
/// between two steps: the program then ends as it would at the end of its work, its files whole
/// and its temporary ones gone. The handler only notes the signal; a second one ends the program
/// at once, as the first would have without this.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    /// Puts back the handlers that were there before.
    ~StopSignals();

    /// The signal that asked the program to stop, or 0.
    static int Received();
    /// Ends the program as the signal received would have, so that whoever started it, a shell
    /// or a script, sees that it was stopped. Returns when no signal has been received.
    static void EndAsReceived();

    /// SIGINT and SIGTERM.
    static constexpr std::size_t Count = 2;

private:
    std::array<struct sigaction, Count> _before{};
};

/// Thrown by work that was asked to stop before it was done.
class StoppedError : public std::runtime_error {
public:
    /// Says which signal stopped the work, such as "stopped by SIGINT".
    explicit StoppedError(int signal);
};

} // namespace backends
