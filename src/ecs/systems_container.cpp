/*
 * Keeps a list of systems with their classes and answers queries through Select, which copies out
 * the live systems that match. Switch and Await walk such a copy, so systems that come or go
 * meanwhile do not disturb the loop. An entry whose system has been destroyed counts as absent,
 * even while it is still in the list.
 */
#include "ecs/systems_container.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/async/stream_waits.h"
#include "engine/async/waits.h"

namespace Quellum::Core {

void SystemsContainer::AddSystemToCatalog(BaseSystem* system, const engine::TypeInfo& systemType) {
    if (system == nullptr) {
        throw std::invalid_argument("system");
    }
    if (CheckIfSystemCataloged(systemType)) {
        engine::Log::Error(
            fmt::format("[SystemsContainer]: Couldn't add system to catalog {0} -> {1}! "
                        "Another instance of this system is already added.",
                        systemType.FullName(), system->Name()));
        return;
    }
    _systemsCatalog.push_back({&systemType, system});
}

void SystemsContainer::RemoveSystemFromCatalog(const engine::TypeInfo& systemType) {
    // Goes by the class alone; a class without an entry is no error.
    std::erase_if(_systemsCatalog, [&](const Entry& entry) { return entry.type == &systemType; });
}

bool SystemsContainer::CheckIfSystemCataloged(const engine::TypeInfo& systemType) const {
    return !Select({&systemType}).empty();
}

bool SystemsContainer::CheckIfSystemEnabled(const engine::TypeInfo& systemType) const {
    const auto systems = Select({&systemType});
    // AddSystemToCatalog admits one live system to a class, so the first match is the only one.
    return !systems.empty() && systems.front()->IsEnabled();
}

std::vector<engine::Ref<BaseSystem>> SystemsContainer::Select(const Filter& filter) const {
    std::vector<engine::Ref<BaseSystem>> selected;
    for (const auto& [type, system] : _systemsCatalog) {
        // Both conditions must hold, and one that is left out always does; an empty filter thus
        // selects every live system.
        if (system && (filter.type == nullptr || filter.type == type) &&
            (!filter.tag || std::ranges::count(system->Tags(), *filter.tag) > 0)) {
            selected.push_back(system);
        }
    }
    return selected;
}

void SystemsContainer::Switch(const Filter& filter, bool enabled) const {
    for (const auto& system : Select(filter)) {
        // Switching one system may destroy a later one in the copy.
        if (system) {
            system->SetEnabled(enabled);
        }
    }
}

engine::Task<> SystemsContainer::Await(Filter filter) const {
    // Systems get one frame to appear. If there is still none, the loop below has nothing to do
    // and the task completes.
    if (Select(filter).empty()) {
        co_await engine::NextFrame();
    }
    for (const auto& system : Select(filter)) {
        // An earlier wait may have outlasted this system. Those catalogued after the loop began
        // are not waited for.
        if (system) {
            co_await engine::StreamWait<bool>(InitializedOrGone(*system),
                                              engine::StreamWait<bool>::Resumption::AtOnce);
        }
    }
}

engine::Stream<bool> SystemsContainer::InitializedOrGone(BaseSystem& system) {
    return engine::Stream<bool>([system = engine::Ref(system)](const auto& out) {
        // The system's own subscriptions end when it is destroyed.
        out->Hold(engine::Subscription::OnDispose([done = std::weak_ptr(out)] {
                      // The lock fails once the observer is gone, and then nothing is left to
                      // complete.
                      if (const auto observer = done.lock()) {
                          observer->Complete();
                      }
                  }).AddTo(*system));
        // Initialization sets false before it sets true; the filter keeps that false from ending
        // the wait.
        out->Hold(system->Initialized().Where(std::identity()).First().Subscribe([out](bool) {
            out->Complete();
        }));
    });
}

} // namespace Quellum::Core
