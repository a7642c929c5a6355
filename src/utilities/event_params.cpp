#include "utilities/event_params.h"

#include <fmt/core.h>

#include "utilities/pennick_log.h"

namespace Pennick::Utils {

EventParams::EventParams(std::vector<std::any> args) {
    for (std::any& arg : args) {
        if (const auto* text = std::any_cast<const char*>(&arg);
            text != nullptr && *text != nullptr) {
            arg = std::string(*text);
        }
    }
    _args = std::make_shared<const std::vector<std::any>>(std::move(args));
}

const std::any* EventParams::Find(std::size_t index) const {
    if (index >= _args->size()) {
        PennickLog::LogError(fmt::format("Index is {} but args count is {}", index, _args->size()));
        return nullptr;
    }
    return &(*_args)[index];
}

} // namespace Pennick::Utils
