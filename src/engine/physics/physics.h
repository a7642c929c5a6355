#pragma once

#include <vector>

#include "engine/core/enums.h"
#include "engine/math/vector.h"

namespace engine {

class Collider;

/// Whether a query finds triggers.
enum class TriggerQuery { Include, Ignore };
ENGINE_ENUM(TriggerQuery, Include, Ignore)

/// What holds for all colliders and bodies of the run. Bit i of a layer mask stands for layer i.
namespace Physics {

inline constexpr int AllLayers = ~0;
/// In units a second squared.
inline constexpr Vec3 Gravity{0, -9.81f, 0};
/// The height below which a falling body is given up.
inline constexpr float WorldBottom = -50;

/// The enabled colliders that reach into the sphere at this moment, in the order they were enabled.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask = AllLayers,
                                     TriggerQuery triggers = TriggerQuery::Include);

/// Whether colliders on the two layers stop each other and make trigger contacts; at first all do.
/// Both throw std::out_of_range for a layer outside [0, SceneObject::LayerCount).
bool LayersCollide(int first, int second);
void SetLayersCollide(int first, int second, bool collide);

} // namespace Physics
} // namespace engine
