#pragma once

#include "engine/scene/behaviour.h"

namespace Pennick::Utils {

class IRoutineManager {
public:
    virtual ~IRoutineManager() = default;

    virtual engine::RoutineHandle Run(engine::Routine routine) = 0;
    virtual void Stop(const engine::RoutineHandle& handle) = 0;
};

/// A lasting host for the routines of code that has no behaviour of its own.
class RoutineManager : public engine::Behaviour, public IRoutineManager {
    ENGINE_TYPE(RoutineManager, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<RoutineManager>& type);

    /// Null until the first scene has loaded.
    static IRoutineManager* Instance();

    engine::RoutineHandle Run(engine::Routine routine) override {
        return StartRoutine(std::move(routine));
    }
    void Stop(const engine::RoutineHandle& handle) override { handle.Stop(); }

private:
    static void CreateHost();
};

/// Both throw std::logic_error while there is no RoutineManager.
namespace RoutineExtension {

engine::RoutineHandle Run(engine::Routine routine);
void Stop(const engine::RoutineHandle& handle);

} // namespace RoutineExtension
} // namespace Pennick::Utils
