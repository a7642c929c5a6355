/*
 * Indexes types under two names, keeping only pointers and string views, so those must outlive the
 * registry.
 */
#include "engine/core/type_registry.h"

namespace engine {

void TypeRegistry::Add(const TypeInfo& type) {
    if (!_byFullName.emplace(type.FullName(), &type).second) {
        return;
    }
    _types.push_back(&type);
    if (const auto [entry, isNew] = _byShortName.emplace(type.Name(), &type); !isNew) {
        // The null entry stays in place, so a third type cannot claim the shared short name.
        entry->second = nullptr;
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const auto* names : {&_byFullName, &_byShortName}) {
        if (const auto found = names->find(name); found != names->end()) {
            return found->second;
        }
    }
    return nullptr;
}

} // namespace engine
