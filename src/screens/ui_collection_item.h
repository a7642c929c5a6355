#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/reactive/property.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Pennick::Brindle::Gui {

/// One skin's cell in the collection.
class UICollectionItem : public engine::Behaviour {
    ENGINE_TYPE(UICollectionItem, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<UICollectionItem>& type);

    /// Once for a cell. `onClick` runs at every click while the skin is unlocked; while it is
    /// locked, `button` is switched off and a tap does nothing.
    engine::Task<> Init(int id, std::shared_ptr<engine::Sprite> previewSprite,
                        std::function<void()> onClick);
    /// Unlocks the cell with its effect.
    void Unlock();
    /// Lights the border for `duration` seconds.
    engine::Task<> SetRandomBorder(float duration);

    /// The collection item's.
    int Id() const { return _id; }
    engine::Property<bool> IsUnlocked;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> searchBorder;
    engine::Ref<engine::SceneObject> selectedView;
    engine::Ref<engine::SceneObject> lockedView;
    engine::Ref<engine::Image> preview;
    std::shared_ptr<engine::Template> unlockFXTemplate;

private:
    int _id = 0;
};

} // namespace Pennick::Brindle::Gui
