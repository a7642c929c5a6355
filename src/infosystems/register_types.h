#pragma once

namespace engine {
class TypeRegistry;
}

namespace infosystems {

/// Makes this folder's types known to assets and to the start hooks.
void RegisterTypes(engine::TypeRegistry& types);

} // namespace infosystems
