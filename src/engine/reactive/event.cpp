#include "engine/reactive/event.h"

#include <cstring>

#include <dlfcn.h>

#include "engine/core/demangle.h"

namespace engine {

std::string CallbackName(const std::string& pointerBytes) {
    // A pointer to a method that is not virtual begins with its address, as one to a function does.
    void* address = nullptr;
    std::memcpy(static_cast<void*>(&address), pointerBytes.data(),
                std::min(pointerBytes.size(), sizeof address));
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0 || symbol.dli_sname == nullptr ||
        symbol.dli_saddr != address) {
        return "(unnamed)";
    }
    std::string name = Demangle(symbol.dli_sname);
    name = name.substr(0, name.find('('));
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

} // namespace engine
