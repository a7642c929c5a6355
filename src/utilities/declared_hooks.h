#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

/// The names of the engine's hooks that the class itself declares, but for the `allowed` ones. For
/// the bases that own those hooks and report a subclass that takes one over.
inline std::vector<std::string> DeclaredHooks(const engine::TypeInfo& type,
                                              std::initializer_list<engine::Hook> allowed = {}) {
    std::vector<std::string> names;
    for (const engine::Hook hook : engine::EnumValues<engine::Hook>()) {
        if (type.Declares(hook) &&
            std::find(allowed.begin(), allowed.end(), hook) == allowed.end()) {
            names.push_back(engine::NameOf(hook));
        }
    }
    return names;
}
