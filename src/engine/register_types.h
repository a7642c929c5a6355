#pragma once

namespace engine {

class TypeRegistry;

/// Makes this folder's types known to assets and to the start hooks.
void RegisterTypes(TypeRegistry& types);

} // namespace engine
