/*
 * Holds the application's configs and rejects an incomplete or contradictory set. Validate
 * compares the collection pages with each other and throws at the first problem, whereas
 * initialization checks that the configs are present, logs those that are missing and then aborts
 * the registration. Absent pages pass Validate and are caught at initialization.
 */
#include "app/managers/m_config.h"

#include <algorithm>
#include <cstddef>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/ui/sprite.h"

namespace Pennick::Brindle::AppManagers {

void MConfig::Describe(engine::TypeBuilder<MConfig>& type) {
    type.Field("devConfig", &MConfig::_devConfig)
        .Field("coreConfig", &MConfig::_coreConfig)
        .Field("levelsConfig", &MConfig::_levelsConfig)
        .Field("upgradesConfig", &MConfig::_upgradesConfig)
        .Field("collectionPages", &MConfig::_collectionPages);
}

void MConfig::Validate() {
    if (!_collectionPages) {
        return;
    }
    const Pages& pages = *_collectionPages;
    // Ruled out first, since the loops below dereference the pages.
    if (std::ranges::count(pages, nullptr) > 0) {
        throw engine::FieldError("collectionPages", "holds an entry that names no page");
    }
    // A skin shown twice would be two cells, one of them locked while the other is open.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The search yields the first equal entry, so a position other than this page's own means
        // a repeat: for pages A, B, A, entry 2 finds entry 0 and is refused.
        const auto first = std::ranges::find(pages, pages[page]);
        if (first != pages.begin() + static_cast<std::ptrdiff_t>(page)) {
            throw engine::FieldError("collectionPages",
                                     fmt::format("lists {} again, which entry {} lists already",
                                                 pages[page]->Path(), first - pages.begin()))
                .At(page);
        }
        // Comparing with earlier pages only covers each pair once. Skins count as the same when
        // their previews are equal, whatever their weights.
        for (std::size_t earlier = 0; earlier < page; ++earlier) {
            for (const auto& skin : pages[page]->skinItemConfigs) {
                if (std::ranges::count(pages[earlier]->skinItemConfigs, skin.preview,
                                       &Configs::SkinItemConfig::preview) > 0) {
                    throw engine::FieldError(
                        "collectionPages",
                        fmt::format("{} shows {}, which {} shows already: a skin is on one "
                                    "page only",
                                    pages[page]->Path(), skin.preview->Path(),
                                    pages[earlier]->Path()))
                        .At(page);
                }
            }
        }
    }
}

engine::Task<> MConfig::ManagerInitialization() {
    bool complete = true;
    // Notes a gap and carries on, so that one run logs them all.
    const auto require = [&](bool stated, const std::string& name) {
        if (!stated) {
            LogError(name + " is not stated");
            complete = false;
        }
    };
    require(_devConfig != nullptr, "DevConfig");
    require(_coreConfig != nullptr, "CoreConfig");
    require(_levelsConfig != nullptr, "LevelsConfig");
    require(_upgradesConfig != nullptr, "UpgradesConfig");
    // An empty list of pages counts as stated; only an absent one does not.
    require(_collectionPages.has_value(), "CollectionPages");
    if (!complete) {
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
    }
    co_return;
}

} // namespace Pennick::Brindle::AppManagers
