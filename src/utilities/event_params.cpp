#include "utilities/event_params.h"

#include <fmt/core.h>

#include "utilities/pennick_log.h"

namespace Pennick::Utils {

EventParams::EventParams(std::vector<Argument> args) {
    std::vector<std::any> values;
    std::vector<Casts> casts;
    values.reserve(args.size());
    casts.reserve(args.size());
    for (Argument& arg : args) {
        values.push_back(std::move(arg._value));
        casts.push_back({arg._throwPointer, arg._owner});
    }
    _values = std::make_shared<const std::vector<std::any>>(std::move(values));
    _casts = std::make_shared<const std::vector<Casts>>(std::move(casts));
}

bool EventParams::Exists(std::size_t index) const {
    if (index >= _values->size()) {
        PennickLog::LogError(
            fmt::format("Index is {} but args count is {}", index, _values->size()));
        return false;
    }
    return true;
}

} // namespace Pennick::Utils
