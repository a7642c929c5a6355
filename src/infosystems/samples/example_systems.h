#pragma once

#include "infosystems/base_system.h"
#include "infosystems/samples/example_infos.h"

// Sample systems that show the framework's life cycle in the log.
namespace Tarnwick::Common::InfoSystems::Example {

/// Takes three seconds to enable, and then reports every hook.
class ExampleSystem : public BaseSystem<ExampleInfo1, ExampleInfo2>,
                      public ISystemWithUpdate,
                      public ISystemWithFixedUpdate {
    ENGINE_TYPE(ExampleSystem, BaseSystem)

    engine::Task<> OnSystemEnable() override;
    void OnSystemDisable() override;
    void OnInfoRegistered(ExampleInfo1& info) override;
    void OnInfoRegistered(ExampleInfo2& info) override;
    void OnInfoRemoved(ExampleInfo1& info) override;
    void OnInfoRemoved(ExampleInfo2& info) override;
    void OnUpdate(float dt, InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2) override;
    void OnFixedUpdate(InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2) override;
};

/// The smallest periodic system.
class ExampleSystem1 : public BaseSystem<ExampleInfo1>, public ISystemWithUpdate {
    ENGINE_TYPE(ExampleSystem1, BaseSystem)

    void OnUpdate(float dt, InfoList<ExampleInfo1> infos1) override;
};

/// Works on five types and listens for two of them.
class ExampleSystem2
    : public BaseSystem<ExampleInfo1, ExampleInfo2, ExampleInfo3, ExampleInfo4, ExampleInfo5>,
      public ISystemWithUpdate {
    ENGINE_TYPE(ExampleSystem2, BaseSystem)

    using BaseSystem::OnInfoRegistered;
    void OnInfoRegistered(ExampleInfo3& info) override;
    void OnInfoRegistered(ExampleInfo5& info) override;
    void OnUpdate(float dt, InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2,
                  InfoList<ExampleInfo3> infos3, InfoList<ExampleInfo4> infos4,
                  InfoList<ExampleInfo5> infos5) override;
};

} // namespace Tarnwick::Common::InfoSystems::Example
