/*
 * Adds the engine's types to the registry in one call, passing the registry on to the interface's
 * own registration along the way.
 */
#include "engine/register_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/quality_levels.h"
#include "engine/render/shader.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/template.h"
#include "engine/services/application.h"
#include "engine/ui/register_types.h"

namespace engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Template, ObjectPool>();
    types.Add<AnimationClip, StateMachine, ClipPlayer, Animator>();
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody>();
    types.Add<Model>();
    types.Add<ApplicationSettings, AudioClip, AudioSource>();
    // The interface keeps its own list, so a new interface type belongs in that function and not
    // here.
    RegisterInterfaceTypes(types);
    // SceneEnvironment is the component that a scene holds. The plain Environment that it copies
    // itself into is no component and is not listed.
    types.Add<Camera, Light, SceneEnvironment, MeshRenderer, ParticleEmitter>();
    types.Add<Material, Shader, ShaderVariantCollection, QualityLevelTable>();
}

} // namespace engine
