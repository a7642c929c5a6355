/*
 * Spawns elements from the object pool by their type's Name() and hands them back to it after use.
 */
#include "gui/gui_factory.h"

#include "gui/modal.h"
#include "utilities/pennick_log.h"

namespace Pennick::Gui {

engine::SceneObject* GuiFactory::CreateGuiObject(const engine::TypeInfo& type) {
    const engine::Transform* instance = _pool->Spawn(type.Name());
    if (instance == nullptr) {
        Utils::PennickLog::LogErrorFormat("No such gui in GuiPool: {0}", type.FullName());
        return nullptr;
    }
    return &instance->GetSceneObject();
}

engine::SceneObject* GuiFactory::CreateModalObject() {
    return CreateGuiObject<Modal>();
}

void GuiFactory::Return(engine::SceneObject& element) const {
    // Moved out from under its GUI parent first, so that parent no longer holds it while it waits.
    element.GetTransform().SetParent(&_pool->GetTransform(), engine::Keep::LocalPose);
    _pool->Despawn(element.GetTransform());
}

} // namespace Pennick::Gui
