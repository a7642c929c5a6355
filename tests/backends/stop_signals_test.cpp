#include "backends/posix/stop_signals.h"

#include <csignal>

#include <gmock/gmock.h>
#include <unistd.h>

namespace backends {
namespace {

TEST(StopSignalsDeathTest, AFirstSignalIsNotedAndASecondEndsTheProgramAsByDefault) {
    // The test program has threads of other tests' making.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                const StopSignals stopSignals;
                std::raise(signal);
                if (StopSignals::Received() != signal) {
                    _exit(2);
                }
                // A program that is slow to stop is ended by the second.
                std::raise(signal);
                _exit(0);
            },
            testing::KilledBySignal(signal), "");
    }
}

} // namespace
} // namespace backends
