#pragma once

namespace engine {
class TypeRegistry;
}

namespace ecs {

/// Makes this folder's types known to assets and to the start hooks.
void RegisterTypes(engine::TypeRegistry& types);

} // namespace ecs
