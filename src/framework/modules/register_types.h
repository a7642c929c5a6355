#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

/// The part of framework::RegisterTypes that covers this folder.
void RegisterModuleTypes(engine::TypeRegistry& types);

} // namespace framework
