/*
 * Sells skins page by page and tracks which are unlocked and which is selected. Initialization
 * builds the items from the page configs and the saved flags, then routes the public commands to
 * private handlers. A purchase runs from BuyRandomSkinItem through the draw and the payment to
 * OnItemBought; a later OnItemUnlocked is passed on to the data manager. Prices and the lists of
 * locked or drawable skins are computed from Items at each call, not cached.
 */
#include "app/managers/m_collection.h"

#include <algorithm>
#include <ranges>

#include "app/gui_contract.h"
#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "screens/collection_screen.h"

namespace Pennick::Brindle::AppManagers {

engine::Task<> MCollection::ManagerInitialization() {
    _config = co_await Managers::ResolveAsync<MConfig>();
    _data = co_await Managers::ResolveAsync<MData>();
    _guiManager = co_await ResolveGui();
    // The skins must exist before the selection is subscribed to below, because that handler looks
    // ids up in Items.
    InitSkins();

    BuyRandomSkinItem.Subscribe([this](int pageNum) { OnBuyRandomSkinItem(pageNum); })
        .AddTo(LifetimeDisposables);
    OpenIfAvailable.Subscribe([this] { OpenIfEnoughMoney(); }).AddTo(LifetimeDisposables);
    OnItemUnlocked.Subscribe([this](const Item& item) { _data->OnItemUnlocked.Execute(item); })
        .AddTo(LifetimeDisposables);
    _data->SelectedSkinId.Subscribe([this](int id) { SelectedItem = GetItem(id); })
        .AddTo(LifetimeDisposables);
}

void MCollection::InitSkins() {
    Items.clear();
    // Ids run on across pages: with pages of 9 and 6 skins, the second page holds ids 9 to 14.
    // Inserting or reordering skins therefore changes which saved flag belongs to which skin.
    int id = 0;
    for (const auto& pageConfig : _config->CollectionPages()) {
        engine::Collection<Item>& page = Items.emplace_back();
        for (const Configs::SkinItemConfig& skin : pageConfig->skinItemConfigs) {
            page.Add(std::make_shared<CollectionItem>(id, skin.preview, skin.weight,
                                                      _data->SkinItemsData[id].IsUnlocked));
            ++id;
        }
    }
}

int MCollection::GetPrice(int pageNum) const {
    // Only this page's unlocked skins set the price, so purchases on other pages leave it alone.
    const auto unlocked = std::ranges::count_if(Items.at(pageNum), &CollectionItem::IsUnlocked);
    return _config->CollectionPages().at(pageNum)->GetSkinItemPrice(static_cast<int>(unlocked));
}

MCollection::Item MCollection::GetItem(int id) const {
    for (const auto& page : Items) {
        if (const auto found = std::ranges::find(page, id, &CollectionItem::Id);
            found != page.end()) {
            return *found;
        }
    }
    return nullptr;
}

std::vector<MCollection::Item> MCollection::GetLockedItems() const {
    std::vector<Item> locked;
    for (int page = 0; page < PageCount(); ++page) {
        std::ranges::copy(GetLockedItems(page), std::back_inserter(locked));
    }
    return locked;
}

std::vector<MCollection::Item> MCollection::GetLockedItems(int pageNum) const {
    // A copy of the page's list, so erasing from it leaves Items untouched.
    std::vector<Item> locked = Items.at(pageNum).Items();
    std::erase_if(locked, [](const Item& item) { return item->IsUnlocked(); });
    return locked;
}

std::vector<MCollection::Item> MCollection::GetDrawableItems(int pageNum) const {
    std::vector<Item> drawable = GetLockedItems(pageNum);
    std::erase_if(drawable, [](const Item& item) { return item->Weight() == 0; });
    return drawable;
}

void MCollection::OnBuyRandomSkinItem(int pageNum) {
    const std::vector<Item> candidates = GetDrawableItems(pageNum);
    const int price = GetPrice(pageNum);
    // Money equal to the price is enough.
    if (candidates.empty() || _data->Money.Value() < price) {
        return;
    }

    // Drawn first, so that a draw that fails costs nothing.
    const Item item = Tarnwick::Common::Extensions::WeightExtension::GetRandomWeight(candidates);
    _data->Money = _data->Money.Value() - price;
    item->SetIsUnlocked(true);
    // The reveal takes seconds, and the game may be killed meanwhile.
    _data->StoreUnlock(item->Id());
    // Announced last, so that subscribers find the money already taken and the skin already
    // unlocked.
    OnItemBought.Execute(item);
}

void MCollection::OpenIfEnoughMoney() {
    const auto canDraw = [this](int page) { return !GetDrawableItems(page).empty(); };
    if (std::ranges::none_of(std::views::iota(0, PageCount()), canDraw)) {
        return;
    }
    // Pages are tried in order and the first affordable one wins: with prices of 500 and 300 and
    // money of 400, page 1 opens. If none is affordable, nothing opens.
    for (int page = 0; page < PageCount(); ++page) {
        if (_data->Money.Value() >= GetPrice(page)) {
            const auto manager = _guiManager->GuiManager.Value();
            if (auto* screen = manager->Show<Gui::CollectionScreen>(DisplayMode::Screen)) {
                screen->OpenPage(page);
            }
            return;
        }
    }
}

} // namespace Pennick::Brindle::AppManagers
