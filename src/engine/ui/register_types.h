/*
 * Declares the one call that registers the interface's types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterInterfaceTypes(TypeRegistry& types);

} // namespace engine
