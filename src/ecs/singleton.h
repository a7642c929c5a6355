#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace Quellum::Utilities {

/// A behaviour that exists once in a run. `T` is the derived class itself, which may give the
/// object that is made for it another name by declaring its own `ObjectName`.
template <class T>
class Singleton : public engine::Behaviour {
    ENGINE_TYPE(Singleton, engine::Behaviour)

public:
    /// The one in the scene, or else a new one that is kept across scene loads. Null, with a
    /// warning, once the application has quit or any `T` has been destroyed.
    static T* Instance() {
        State& state = engine::RunScoped<State>();
        if (state.shuttingDown) {
            engine::Log::Warning("[Singleton] Instance '" + engine::TypeOf<T>().FullName() +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        if (!state.instance) {
            state.instance = engine::Scene::Current().FindComponent<T>();
        }
        if (!state.instance) {
            engine::SceneObject& object = engine::Scene::Current().CreateObject(T::ObjectName());
            object.KeepAcrossScenes();
            state.instance = object.AddComponent<T>();
        }
        return state.instance.Get();
    }

    static std::string ObjectName() { return engine::TypeOf<T>().Name(); }

protected:
    Singleton() = default;

private:
    struct State {
        engine::Ref<T> instance;
        bool shuttingDown = false;
    };

    void OnApplicationQuit() final { engine::RunScoped<State>().shuttingDown = true; }
    void OnDestroyed() final { engine::RunScoped<State>().shuttingDown = true; }
};

} // namespace Quellum::Utilities
