/*
 * Masks the steady clock's milliseconds to 31 bits, so the count is never negative and wraps to 0
 * after 2147483647.
 */
#include "utilities/task_queue.h"

#include <chrono>
#include <limits>

namespace Pennick::Common {

int TickCount() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<int>(sinceStart / std::chrono::milliseconds(1) &
                            std::numeric_limits<int>::max());
}

} // namespace Pennick::Common
