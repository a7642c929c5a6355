/*
 * Shows one skin's state and passes on its clicks. Init takes the lock state from the saved data
 * and ties the views to two properties, the selected skin's id and the cell's own IsUnlocked.
 * After that, Unlock only has to set the property for the lock view and the button to follow.
 */
#include "screens/ui_collection_item.h"

#include "app/managers/m_data.h"
#include "engine/assets/fields.h"
#include "engine/async/waits.h"

namespace Pennick::Brindle::Gui {

void UICollectionItem::Describe(engine::TypeBuilder<UICollectionItem>& type) {
    type.RequiredField("button", &UICollectionItem::button)
        .RequiredField("searchBorder", &UICollectionItem::searchBorder)
        .RequiredField("selectedView", &UICollectionItem::selectedView)
        .RequiredField("lockedView", &UICollectionItem::lockedView)
        .RequiredField("preview", &UICollectionItem::preview)
        .RequiredField("unlockFXTemplate", &UICollectionItem::unlockFXTemplate);
}

engine::Task<> UICollectionItem::Init(int id, std::shared_ptr<engine::Sprite> previewSprite,
                                      std::function<void()> onClick) {
    _id = id;
    const auto data = co_await Managers::ResolveAsync<AppManagers::MData>();

    // Each cell compares for itself, so choosing skin 3 shows the mark on the cell with id 3 and
    // hides it on the others.
    data->SelectedSkinId
        .Subscribe([this](int selected) { selectedView->SetActive(selected == _id); })
        .AddTo(*this);
    IsUnlocked = data->SkinItemsData[id].IsUnlocked;
    IsUnlocked
        .Subscribe([this](bool unlocked) {
            lockedView->SetActive(!unlocked);
            // A button that is switched off hears no pointer at all, so that a locked cell neither
            // darkens nor gives the feedback of a click, whatever kind of button it is.
            button->SetEnabled(unlocked);
        })
        .AddTo(*this);
    button->Clicks()
        .Where([this](engine::Unit) { return IsUnlocked.Value(); })
        .Subscribe(std::move(onClick))
        .AddTo(*this);
    preview->SetSprite(std::move(previewSprite));
}

void UICollectionItem::Unlock() {
    unlockFXTemplate->Instantiate(&GetTransform());
    IsUnlocked = true;
}

// The task ends once the border is clear again, so a caller that awaits it can light cells one
// after another.
engine::Task<> UICollectionItem::SetRandomBorder(float duration) {
    searchBorder->SetColor(engine::Color::White());
    co_await engine::Seconds(duration);
    searchBorder->SetColor(engine::Color::Clear());
}

} // namespace Pennick::Brindle::Gui
