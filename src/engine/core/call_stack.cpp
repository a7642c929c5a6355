/*
 * Records raw return addresses and leaves turning them into names to Text, which asks the dynamic
 * linker about each one.
 */
#include "engine/core/call_stack.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include "engine/core/demangle.h"

namespace engine {

CallStack CallStack::Capture() {
    CallStack stack;
    stack._depth = backtrace(stack._addresses.data(), MaxDepth);
    return stack;
}

std::string CallStack::Text() const {
    std::string text;
    // The first entry is Capture itself.
    for (int i = 1; i < _depth; ++i) {
        Dl_info symbol{};
        if (dladdr(_addresses[i], &symbol) != 0 && symbol.dli_sname != nullptr) {
            text += Demangle(symbol.dli_sname) + '\n';
        } else {
            // Without a name, the line gives the distance from the module's load base; if dladdr
            // fails, the zeroed symbol leaves the whole address.
            const auto offset = reinterpret_cast<std::uintptr_t>(_addresses[i]) -
                                reinterpret_cast<std::uintptr_t>(symbol.dli_fbase);
            text += fmt::format("{}+{:#x}\n", symbol.dli_fname ? symbol.dli_fname : "", offset);
        }
    }
    return text;
}

} // namespace engine
