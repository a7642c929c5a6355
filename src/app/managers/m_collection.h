#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "app/managers/app_manager.h"
#include "app/managers/collection_item.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/command.h"
#include "engine/reactive/property.h"

namespace Pennick::Gui {
class CGUI;
}

namespace Pennick::Brindle::AppManagers {

class MConfig;
class MData;

/// The skins that money buys, page by page. A page number that names no page throws
/// std::out_of_range.
class MCollection : public Manager<MCollection> {
    ENGINE_TYPE(MCollection, Manager<MCollection>)

public:
    using Item = std::shared_ptr<CollectionItem>;

    /// Of the page's next purchase.
    int GetPrice(int pageNum) const;
    /// Null when no item has that id.
    Item GetItem(int id) const;
    std::vector<Item> GetLockedItems() const;
    std::vector<Item> GetLockedItems(int pageNum) const;
    /// The page's locked skins that a purchase can draw: those of a positive weight.
    std::vector<Item> GetDrawableItems(int pageNum) const;

    /// Buys one of that page's drawable skins, drawn by weight, if the money suffices. The skin is
    /// drawn before the money is taken, and the payment and the unlock are stored together.
    engine::Command<int> BuyRandomSkinItem;
    /// Opens the collection on the first page that the player can afford, if any skin can still be
    /// drawn.
    engine::Command<> OpenIfAvailable;

    std::deque<engine::Collection<Item>> Items;
    /// Follows the saved selection; null when that names no item.
    engine::Property<Item> SelectedItem;
    /// Right after a purchase.
    engine::Command<Item> OnItemBought;
    /// Executed by whoever has revealed the bought item to the player.
    engine::Command<Item> OnItemUnlocked;

private:
    engine::Task<> ManagerInitialization() override;
    void InitSkins();
    void OnBuyRandomSkinItem(int pageNum);
    void OpenIfEnoughMoney();
    int PageCount() const { return static_cast<int>(Items.size()); }

    engine::Ref<MConfig> _config;
    std::shared_ptr<Pennick::Gui::CGUI> _guiManager;
    engine::Ref<MData> _data;
};

} // namespace Pennick::Brindle::AppManagers
