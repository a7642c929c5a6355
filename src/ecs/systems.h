/*
 * Forwards static calls to the one SystemsContainer, which is looked up anew each time.
 */
#pragma once

#include <string>

#include "ecs/systems_container.h"

namespace Quellum::Core {

/// The application's way to the SystemsContainer. Every operation throws std::logic_error once
/// that has shut down.
class Systems {
public:
    static void DisableSystemsWithTag(const std::string& tag) {
        Catalog().DisableSystemsWithTag(tag);
    }
    static void EnableSystemsWithTag(const std::string& tag) {
        Catalog().EnableSystemsWithTag(tag);
    }
    static void DisableAllRegisteredSystems() { Catalog().DisableAllRegisteredSystems(); }
    static void EnableAllRegisteredSystems() { Catalog().EnableAllRegisteredSystems(); }

    template <class T>
    static engine::Task<> SystemInitialization() {
        // This is no coroutine itself, so after shut-down the call throws, not the later co_await.
        return Catalog().SystemInitializationAwaiter<T>();
    }

    static engine::Task<> SystemsWithTagInitialization(std::string tag) {
        // Taken by value and moved on, as the task can outlive the caller's string.
        return Catalog().SystemsWithTagInitializationAwaiter(std::move(tag));
    }

    static engine::Task<> AllSystemsInitialization() {
        return Catalog().AllSystemsInitializationAwaiter();
    }

private:
    // Instance may return null; the Ref turns dereferencing that into an exception, where a plain
    // pointer would give undefined behaviour.
    static SystemsContainer& Catalog() { return *engine::Ref(SystemsContainer::Instance()); }
};

} // namespace Quellum::Core
