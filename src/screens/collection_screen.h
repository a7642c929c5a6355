#pragma once

#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/rect_transform.h"
#include "gui/gui_controller.h"

namespace engine {
class Button;
class PageScroller;
class Template;
class Text;
} // namespace engine

namespace Pennick::Brindle::AppManagers {
class CollectionItem;
class MCollection;
class MData;
} // namespace Pennick::Brindle::AppManagers

namespace Pennick::Brindle::Gui {

class UICollectionItem;

/// Shows the skins page by page, sells a random one of the current page and plays its reveal. A
/// reveal goes on when the screen is closed. A copy of its object takes over the copies of the
/// pages, toggles and cells that it has built, rather than building a second set beside them; it
/// plays none of the original's reveal.
class CollectionScreen : public Pennick::Gui::GuiController {
    ENGINE_TYPE(CollectionScreen, Pennick::Gui::GuiController)

public:
    static void Describe(engine::TypeBuilder<CollectionScreen>& type);
    void Validate() override;

    /// Scrolls to the page, after a moment.
    engine::Task<> OpenPage(int id);

    /// The cells are placed under their page, whose height the viewport takes.
    std::shared_ptr<engine::Template> pageTemplate;
    /// With a UICollectionItem at its root.
    std::shared_ptr<engine::Template> itemTemplate;
    std::shared_ptr<engine::Template> pageToggleTemplate;
    engine::Ref<engine::PageScroller> scroll;
    engine::Ref<engine::RectTransform> pagesParent;
    engine::Ref<engine::RectTransform> paginationParent;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> priceText;
    /// Shown in place of the buy button while the page has no skin left to draw; may be none.
    engine::Ref<engine::SceneObject> allCollectedLabel;
    /// Over the reveal's progress from 0 to 1: the length of a step, in fifths of a second.
    engine::Curve winAnimationSpeedCurve;

private:
    using Item = std::shared_ptr<AppManagers::CollectionItem>;
    using Cell = engine::Ref<UICollectionItem>;

    void OnCreated() override;
    void CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) override;
    engine::Task<> BuildPages();
    engine::Task<> Init() override;
    void BindButtons();
    void SyncCells();
    void FitViewport();
    void UpdateBuyButton();
    Cell GetItem(int id) const;

    engine::Task<> OnSkinBought(Item item);
    engine::Routine SkinRandomizer();
    void OnSkinUnlocked(const Item& item);

    engine::Ref<AppManagers::MCollection> _collection;
    engine::Ref<AppManagers::MData> _data;
    /// The cells of each page.
    std::vector<std::vector<Cell>> _items;
};

} // namespace Pennick::Brindle::Gui
