/*
 * Declares behaviours that differ in nothing but their type, so the type is what tells one marker
 * from another. UIWindowsCreator is the exception, as it also carries fields.
 */
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

// Markers for an editor's tools, which create and remove parts of a scene. A running game ignores
// them.
namespace Tarnwick::Common::Creator {

// Has no state and overrides nothing, as do the markers after it up to UIWindowsCreator.
class AppCreator : public engine::Behaviour {
    ENGINE_TYPE(AppCreator, engine::Behaviour)
};

class AppManagersCreator : public engine::Behaviour {
    ENGINE_TYPE(AppManagersCreator, engine::Behaviour)
};

class CreatorShared : public engine::Behaviour {
    ENGINE_TYPE(CreatorShared, engine::Behaviour)
};

class InfosCreator : public engine::Behaviour {
    ENGINE_TYPE(InfosCreator, engine::Behaviour)
};

class InfoCleaner : public engine::Behaviour {
    ENGINE_TYPE(InfoCleaner, engine::Behaviour)
};

class ManagerCleaner : public engine::Behaviour {
    ENGINE_TYPE(ManagerCleaner, engine::Behaviour)
};

class ModuleManagersCreator : public engine::Behaviour {
    ENGINE_TYPE(ModuleManagersCreator, engine::Behaviour)
};

class SystemsCreator : public engine::Behaviour {
    ENGINE_TYPE(SystemsCreator, engine::Behaviour)
};

class SystemCleaner : public engine::Behaviour {
    ENGINE_TYPE(SystemCleaner, engine::Behaviour)
};

class UIWindowCleaner : public engine::Behaviour {
    ENGINE_TYPE(UIWindowCleaner, engine::Behaviour)
};

class UIWindowsCreator : public engine::Behaviour {
    ENGINE_TYPE(UIWindowsCreator, engine::Behaviour)

public:
    // Described separately from the class around it, so a new member must be listed in this
    // structure's own Describe.
    struct NewUICreationParams {
        static void Describe(engine::TypeBuilder<NewUICreationParams>& type);

        std::string Name;
    };

    static void Describe(engine::TypeBuilder<UIWindowsCreator>& type);

    NewUICreationParams NewUI;
    // An integer and not a boolean, which its field keeps; it starts at 0.
    int DoIt = 0;
};

} // namespace Tarnwick::Common::Creator
