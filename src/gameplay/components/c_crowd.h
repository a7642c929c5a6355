#pragma once

#include <memory>

#include "ecs/entity_component.h"
#include "engine/reactive/collection.h"
#include "engine/tween/tween.h"

namespace engine {
class Material;
}

namespace Pennick::Glimtrail::Components {

class CCameraAttacher;
class CRecruit;
class CRunner;

/// The teeth that run with the runner on the same object.
class CCrowd : public Quellum::Core::EntityComponent<CCrowd> {
    ENGINE_TYPE(CCrowd, EntityComponent<CCrowd>)

public:
    static void Describe(engine::TypeBuilder<CCrowd>& type);
    void Validate() override;

    /// Holds the members, at the runner's origin, unturned and unscaled. The active teeth that it
    /// starts with are the first crowd.
    engine::Ref<engine::Transform> recruitsContainer;
    /// What a tooth is drawn with once it has joined.
    std::shared_ptr<engine::Material> crowdMat;
    engine::Ref<CRunner> runner;
    /// Optional; no system reads it.
    engine::Ref<CCameraAttacher> cam;

    /// The members. Adding a tooth makes it join.
    engine::Collection<engine::Ref<CRecruit>> Recruits;
    /// The x of the crowd's middle, relative to the runner. It glides after every change.
    float centerOffset = 0;
    engine::Tween centerTween;
};

} // namespace Pennick::Glimtrail::Components
