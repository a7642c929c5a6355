#include "backends/posix/stop_signals.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace backends {
namespace {

constexpr std::array Stopping = {SIGINT, SIGTERM};
static_assert(Stopping.size() == StopSignals::Count);

// A signal may be handled on any thread of the program, the display driver's included, and read on
// another; only a lock-free atomic is both safe in a handler and seen across threads.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a handler reaches no other.
std::atomic<int> received = 0;
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteStop(int signal) {
    received = signal;
}

} // namespace

StopSignals::StopSignals() {
    received = 0;
    struct sigaction noting{};
    noting.sa_handler = &NoteStop;
    sigemptyset(&noting.sa_mask);
    // Calls that the signal interrupts carry on; the second signal finds the default again.
    noting.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < Stopping.size(); ++i) {
        sigaction(Stopping[i], &noting, &_before.at(i));
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < Stopping.size(); ++i) {
        sigaction(Stopping[i], &_before.at(i), nullptr);
    }
}

int StopSignals::Received() {
    return received;
}

void StopSignals::EndAsReceived() {
    const int signal = received;
    if (signal == 0) {
        return;
    }
    // Ending by a signal skips the buffers of standard output.
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

StoppedError::StoppedError(int signal)
    : std::runtime_error(signal == SIGTERM ? "stopped by SIGTERM" : "stopped by SIGINT") {}

} // namespace backends
