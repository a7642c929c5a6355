#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The capsule of a character that code moves by its transform: it pushes dynamic bodies aside and
/// enters triggers, and no force moves it.
class CharacterController : public CapsuleCollider {
    ENGINE_TYPE(CharacterController, CapsuleCollider)
};

} // namespace engine
