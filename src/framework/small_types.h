#pragma once

#include "engine/core/type_info.h"

namespace Tarnwick::Common {

/// A marker for a field that an editor shows but does not let anybody change.
struct ShowOnlyAttribute {};

namespace Misc {

/// Vectors in a form that the JSON serializer can write.
struct SerializableVector2 {
    static void Describe(engine::TypeBuilder<SerializableVector2>& type);

    engine::Vec2 ToVector2() const { return {x, y}; }

    float x = 0;
    float y = 0;
};

struct SerializableVector3 {
    static void Describe(engine::TypeBuilder<SerializableVector3>& type);

    engine::Vec3 ToVector3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
};

struct iOSKeychainData {};

} // namespace Misc
} // namespace Tarnwick::Common
