/*
 * Lists the components of the two vector structs as named fields. The names are plain strings, so
 * renaming a member does not change them.
 */
#include "framework/small_types.h"

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Misc {

void SerializableVector2::Describe(engine::TypeBuilder<SerializableVector2>& type) {
    type.Field("x", &SerializableVector2::x).Field("y", &SerializableVector2::y);
}

void SerializableVector3::Describe(engine::TypeBuilder<SerializableVector3>& type) {
    type.Field("x", &SerializableVector3::x)
        .Field("y", &SerializableVector3::y)
        .Field("z", &SerializableVector3::z);
}

} // namespace Tarnwick::Common::Misc
