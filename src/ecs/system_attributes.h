#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ecs/entity.h"

// Markers for a system's `Describe`, which its subclasses inherit:
// `type.Mark(RegisterAutomatically{}).Mark(OnEntitiesWithComponents{TypesOf<CRunner>()})`.
namespace Quellum::Core {

template <class... Types>
TypeList TypesOf() {
    return {&engine::TypeOf<Types>()...};
}

/// One system of the class is added at start-up, unless the first scene has one.
struct RegisterAutomatically {};

struct SystemTags {
    std::vector<std::string> Tags;
};

struct OnEntitiesWithComponents {
    TypeList RequiredComponents;
};

struct OnEntitiesWithoutComponents {
    TypeList ExcludedComponents;
};

/// An error is logged while one of these is not enabled; the system runs all the same.
struct RequireAnotherSystems {
    TypeList RequiredSystems;
};

/// A wish only: nothing orders the systems.
struct SystemExecutionOrder {
    static constexpr int Reach = 50;
    static constexpr int Middle = 200;

    explicit SystemExecutionOrder(int order)
        : ExecutionOrder(std::clamp(order, -Reach, Reach) + Middle) {}

    int ExecutionOrder;
};

/// The lists of all of a class's markers of one kind, merged in order and without duplicates.
template <class Marker, class Item>
std::vector<Item> MergedMarkers(const engine::TypeInfo& type, std::vector<Item> Marker::* list) {
    std::vector<Item> merged;
    for (const Marker* marker : type.Markers<Marker>()) {
        for (const Item& item : marker->*list) {
            if (std::ranges::count(merged, item) == 0) {
                merged.push_back(item);
            }
        }
    }
    return merged;
}

} // namespace Quellum::Core
