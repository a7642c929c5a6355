#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace engine {

/// The types that a run knows by name.
class TypeRegistry {
public:
    template <DescribedClass... Types>
    void Add() {
        (Add(Types::StaticType()), ...);
    }

    /// Adding a type again does nothing.
    void Add(const TypeInfo& type);

    /// By full name, or by short name where only one type has it. Null when there is none.
    const TypeInfo* Find(std::string_view name) const;

    /// In the order of registration.
    std::span<const TypeInfo* const> All() const { return _types; }

private:
    std::vector<const TypeInfo*> _types;
    std::map<std::string_view, const TypeInfo*> _byFullName;
    std::map<std::string_view, const TypeInfo*> _byShortName;
};

} // namespace engine
