/*
 * Creates a RoutineManager on an object that outlives scene changes, and reaches it through a
 * run-scoped Ref. CreateHost fills that Ref after the first scene, and Instance and the
 * RoutineExtension functions read it.
 */
#include "utilities/routine_manager.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene.h"

namespace Pennick::Utils {
namespace {

struct Host {
    engine::Ref<IRoutineManager> manager;
};

} // namespace

void RoutineManager::Describe(engine::TypeBuilder<RoutineManager>& type) {
    type.StartHook(engine::StartMoment::AfterFirstScene, &CreateHost);
}

void RoutineManager::CreateHost() {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(StaticType().Name());
    object.KeepAcrossScenes();
    engine::RunScoped<Host>().manager = object.AddComponent<RoutineManager>();
}

IRoutineManager* RoutineManager::Instance() {
    return engine::RunScoped<Host>().manager.Get();
}

engine::RoutineHandle RoutineExtension::Run(engine::Routine routine) {
    // Going through the empty Ref is what throws before CreateHost has run, whereas Instance
    // returns null then.
    return engine::RunScoped<Host>().manager->Run(std::move(routine));
}

void RoutineExtension::Stop(const engine::RoutineHandle& handle) {
    engine::RunScoped<Host>().manager->Stop(handle);
}

} // namespace Pennick::Utils
