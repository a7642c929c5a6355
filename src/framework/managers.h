#pragma once

#include "framework/manager.h"

namespace Tarnwick::Common::ManagersCore {

/// How the application finds its managers. Once it has begun to quit, none is found.
class Managers {
public:
    /// Empty when the manager is not registered.
    template <class T>
    static engine::Ref<T> Resolve() {
        return engine::As<T>(Resolve(engine::TypeOf<T>()).Get());
    }

    /// Waits up to 30 s of real time; empty when the manager has not registered by then.
    template <class T>
    static engine::Task<engine::Ref<T>> ResolveAsync() {
        co_return engine::As<T>((co_await ResolveAsync(&engine::TypeOf<T>())).Get());
    }

    /// Waits for every catalogued manager in turn, up to 30 s for each.
    static engine::Task<> AllManagersRegistration();

private:
    static engine::Ref<ManagerBase> Resolve(const engine::TypeInfo& type);
    static engine::Task<engine::Ref<ManagerBase>> ResolveAsync(const engine::TypeInfo* type);
};

} // namespace Tarnwick::Common::ManagersCore
