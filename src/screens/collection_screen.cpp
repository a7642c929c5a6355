/*
 * Builds a page of cells for each group of skins, keeps them in step with the collection, and
 * sells random skins. OnCreated starts BuildPages, which resolves the managers and fills _items;
 * Init and the methods it calls need both in place. A purchase runs through the collection's
 * events: OnItemBought leads to OnSkinBought, which plays the SkinRandomizer and then executes
 * OnItemUnlocked, which leads to OnSkinUnlocked. _items is indexed by page and then by cell, in
 * the order of the collection's own lists.
 */
#include "screens/collection_screen.h"

#include <string>

#include <fmt/core.h>

#include "app/configs/collection_config.h"
#include "app/managers/m_collection.h"
#include "app/managers/m_data.h"
#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/text.h"
#include "framework/extensions/list_extension.h"
#include "screens/click_feedback.h"
#include "screens/ui_collection_item.h"

namespace Pennick::Brindle::Gui {
namespace {

constexpr float OpenPageDelaySeconds = 0.1f;
/// The reveal has this many more steps than the page has locked cells.
constexpr int ExtraRevealSteps = 10;
constexpr float CurveUnitsPerSecond = 5;

} // namespace

void CollectionScreen::Describe(engine::TypeBuilder<CollectionScreen>& type) {
    // The label is the one optional field here, which is why UpdateBuyButton tests it before use
    // and none of the others.
    type.RequiredField("pageTemplate", &CollectionScreen::pageTemplate)
        .RequiredField("itemTemplate", &CollectionScreen::itemTemplate)
        .RequiredField("pageToggleTemplate", &CollectionScreen::pageToggleTemplate)
        .RequiredField("scroll", &CollectionScreen::scroll)
        .RequiredField("pagesParent", &CollectionScreen::pagesParent)
        .RequiredField("paginationParent", &CollectionScreen::paginationParent)
        .RequiredField("viewport", &CollectionScreen::viewport)
        .RequiredField("closeButton", &CollectionScreen::closeButton)
        .RequiredField("buyButton", &CollectionScreen::buyButton)
        .RequiredField("priceText", &CollectionScreen::priceText)
        .Field("allCollectedLabel", &CollectionScreen::allCollectedLabel)
        .RequiredField("winAnimationSpeedCurve", &CollectionScreen::winAnimationSpeedCurve);
}

void CollectionScreen::Validate() {
    GuiController::Validate();
    // FitViewport dereferences the page's rect without a check, so a template without one must be
    // refused here.
    if (pageTemplate->Prototype().GetRectTransform() == nullptr) {
        throw engine::FieldError("pageTemplate", "needs a rect at its root");
    }
    // BuildPages stores the component of each instance as a cell, and cells are used without a
    // null check from then on.
    if (itemTemplate->Prototype().GetComponent<UICollectionItem>() == nullptr) {
        throw engine::FieldError("itemTemplate", "needs a UICollectionItem at its root");
    }
    // A page's skins beyond its cells would be laid out past its edge.
    const auto* grid = pageTemplate->Prototype().GetComponent<engine::GridLayout>();
    // A missing grid counts as no room at all, so it is reported by the same error as a grid that
    // is too small.
    const int cells = grid != nullptr ? grid->Capacity() : 0;
    if (cells < Configs::CollectionConfig::MostSkins) {
        throw engine::FieldError(
            "pageTemplate",
            fmt::format("has room for {} cells, and a page may hold {} skins: it needs a grid at "
                        "its root that fits them",
                        cells, Configs::CollectionConfig::MostSkins));
    }
}

engine::Task<> CollectionScreen::OpenPage(int id) {
    co_await engine::Seconds(OpenPageDelaySeconds);
    scroll->GoToPage(id);
}

void CollectionScreen::OnCreated() {
    GuiController::OnCreated();
    BuildPages();
}

// Page, toggle and inner list of _items are added together, so one index serves for all three. On
// a copy that has taken over its cells, nothing is instantiated and the existing cells are only
// initialised again.
engine::Task<> CollectionScreen::BuildPages() {
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _collection = co_await Managers::ResolveAsync<AppManagers::MCollection>();

    // A copy of the screen has its original's pages, toggles and cells already.
    const bool cameAlong = !_items.empty();
    for (std::size_t p = 0; const auto& items : _collection->Items) {
        engine::Transform* page = nullptr;
        if (!cameAlong) {
            pageToggleTemplate->Instantiate(&*paginationParent);
            page = &pageTemplate->Instantiate(&*pagesParent).GetTransform();
            _items.emplace_back();
        }
        // Taken after the emplace_back above, which may move the inner lists and would leave an
        // earlier reference dangling. In a copy, at() throws if the collection has more pages than
        // were copied.
        std::vector<Cell>& cells = _items.at(p++);
        for (std::size_t k = 0; const Item& item : items) {
            if (page != nullptr) {
                cells.emplace_back(
                    itemTemplate->Instantiate(page).GetComponent<UICollectionItem>());
            }
            // The callback holds the manager and the id by value, since the loop's `item` is gone
            // by the time of a click.
            cells.at(k++)->Init(item->Id(), item->Preview(),
                                [data = _data, id = item->Id()] { data->SelectedSkinId = id; });
        }
    }
    // With one page or none there is nowhere to scroll, so the swipe and the row of toggles are
    // both switched off.
    if (_items.size() <= 1) {
        scroll->SetScrollingEnabled(false);
        paginationParent->GetSceneObject().SetActive(false);
    }
    // The scroller measures its pages again here because the loop has just added them.
    scroll->UpdateLayout();
    // The new index is ignored because UpdateBuyButton asks the scroller for the current page
    // itself.
    scroll->PageChanged.Add(this, [this](int) { UpdateBuyButton(); });
}

// Translates the original's cells into their copies, keeping the order of pages and cells. It is
// all or nothing: a half-filled _items would pass for a full set in BuildPages, which instantiates
// only when the list is empty.
void CollectionScreen::CopyStateFrom(const engine::Component& original,
                                     const engine::CopyMap& copies) {
    GuiController::CopyStateFrom(original, copies);
    for (const auto& cells : static_cast<const CollectionScreen&>(original)._items) {
        std::vector<Cell>& copied = _items.emplace_back();
        for (const Cell& cell : cells) {
            // An empty reference counts as a cell without a copy, because it must not be
            // dereferenced for the lookup.
            auto* copy = cell ? engine::As<UICollectionItem>(copies.CopyOf(*cell)) : nullptr;
            if (copy == nullptr) {
                // The pages lie outside the copy, which builds its own.
                _items.clear();
                // `copied` refers into the list just cleared, so the loops cannot go on.
                return;
            }
            copied.emplace_back(copy);
        }
    }
}

// The subscriptions made here all go into ButtonBindings, so they end together.
engine::Task<> CollectionScreen::Init() {
    // Bought and unlocked are separate events: the first starts the reveal, the second is executed
    // by this screen when the reveal is over.
    _collection->OnItemBought.Subscribe([this](const Item& item) { OnSkinBought(item); })
        .AddTo(ButtonBindings());
    _collection->OnItemUnlocked.Subscribe([this](const Item& item) { OnSkinUnlocked(item); })
        .AddTo(ButtonBindings());
    BindButtons();
    // The button depends on money, page and remaining skins, so UpdateBuyButton runs on a change
    // of money here, on PageChanged, and after an unlock.
    _data->Money.Subscribe([this] { UpdateBuyButton(); }).AddTo(ButtonBindings());
    SyncCells();
    FitViewport();
    co_return;
}

void CollectionScreen::BindButtons() {
    closeButton->Clicks()
        .Subscribe([this] {
            PlayClickFeedback();
            Close();
        })
        .AddTo(ButtonBindings());
    buyButton->Clicks()
        .Subscribe([this] {
            PlayClickFeedback();
            // The page is read at the click, not at binding, so the purchase concerns the page in
            // view.
            _collection->BuyRandomSkinItem.Execute(scroll->CurrentPage());
        })
        .AddTo(ButtonBindings());
}

// Copies the unlocked state from the collection into the cells, then publishes the selection. Each
// cell must carry an id that the collection knows, so BuildPages has to have initialised it.
void CollectionScreen::SyncCells() {
    for (const auto& cells : _items) {
        for (const Cell& cell : cells) {
            cell->IsUnlocked = _collection->GetItem(cell->Id())->IsUnlocked();
        }
    }
    const Item selected = _collection->SelectedItem.Value();
    // With no selected item the id falls back to 0.
    _data->SelectedSkinId.SetAndNotify(selected ? selected->Id() : 0);
}

// Measures the first page, reached as the parent of its first cell, so at least one page with one
// cell must exist; at() throws otherwise. The layout is rebuilt first because the height read
// below depends on it. Only the height changes: a size delta of 600 across and a page 900 high
// give {600, 900}.
void CollectionScreen::FitViewport() {
    engine::RectTransform& page =
        *_items.at(0).at(0)->GetSceneObject().Parent()->GetRectTransform();
    engine::Layout::RebuildNow(page);
    viewport->SetSizeDelta({viewport->SizeDelta().x, page.Size().y});
}

void CollectionScreen::UpdateBuyButton() {
    const int page = scroll->CurrentPage();
    const int price = _collection->GetPrice(page);
    // Switched, not merely covered: the label lies behind the button, and while the screen fades
    // the button would let it show through.
    const bool canDraw = !_collection->GetDrawableItems(page).empty();
    buyButton->GetSceneObject().SetActive(canDraw);
    if (allCollectedLabel) {
        allCollectedLabel->SetActive(!canDraw);
    }
    priceText->SetText(std::to_string(price));
    // A balance equal to the price is enough: at a price of 500, 500 enables the button and 499
    // does not.
    buyButton->SetInteractable(_data->Money.Value() >= price);
}

// Searches all pages rather than the current one, since the scroller may have moved while a reveal
// ran. Gives an empty reference if no cell has the id.
CollectionScreen::Cell CollectionScreen::GetItem(int id) const {
    for (const auto& cells : _items) {
        for (const Cell& cell : cells) {
            if (cell->Id() == id) {
                return cell;
            }
        }
    }
    return nullptr;
}

// Takes the item by value so that the coroutine's own shared pointer keeps it alive across the
// wait; a reference could outlive the caller's object.
engine::Task<> CollectionScreen::OnSkinBought(Item item) {
    // With no locked skin on the page there is nothing to run the highlight over, so the unlock
    // follows at once.
    if (!_collection->GetLockedItems(scroll->CurrentPage()).empty()) {
        buyButton->SetInteractable(false);
        closeButton->SetInteractable(false);
        co_await SkinRandomizer().Start();
        // Only the close button is enabled again here. The buy button gets its state from
        // UpdateBuyButton, which weighs price and money in OnSkinUnlocked.
        closeButton->SetInteractable(true);
    }
    _collection->OnItemUnlocked.Execute(item);
}

// Lights one random locked cell per step, working on its own list so that a page change does not
// alter a running reveal. Four locked cells give 14 steps, with progress going from 0 to 13/14 and
// never reaching 1. The last cell lit is a matter of chance and need not be the skin that is
// unlocked.
engine::Routine CollectionScreen::SkinRandomizer() {
    std::vector<Cell> locked = _items.at(scroll->CurrentPage());
    std::erase_if(locked, [](const Cell& cell) { return cell->IsUnlocked.Value(); });

    const int count = static_cast<int>(locked.size()) + ExtraRevealSteps;
    Cell lit;
    for (int step = 0; step < count; ++step) {
        std::vector<Cell> others = locked;
        // Leaving out the cell lit last makes the highlight move at each step. A lone cell must
        // stay, or there would be nothing to pick from. On the first step `lit` is empty and
        // matches no cell.
        if (others.size() > 1) {
            std::erase(others, lit);
        }
        lit = Tarnwick::Common::Extensions::IListExtension::RandomElement(others);

        const float progress = static_cast<float>(step) / static_cast<float>(count);
        // At step 7 of 14 progress is 0.5; if the curve gives 2 there, the step lasts 2 / 5 = 0.4
        // seconds, for the border and the wait alike.
        const float seconds = winAnimationSpeedCurve.Evaluate(progress) / CurveUnitsPerSecond;
        lit->SetRandomBorder(seconds);
        co_await engine::Seconds(seconds);
    }
}

// The new skin is also selected. The button comes last, because this unlock may have taken the
// page's last drawable skin or raised its price.
void CollectionScreen::OnSkinUnlocked(const Item& item) {
    GetItem(item->Id())->Unlock();
    _data->SelectedSkinId = item->Id();
    UpdateBuyButton();
}

} // namespace Pennick::Brindle::Gui
