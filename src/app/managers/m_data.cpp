/*
 * Loads the player's progress into reactive properties and lists, and stores the lists again when
 * a command announces a change. Initialization binds the single values first, then waits for
 * MConfig to learn how many upgrades and skins exist, and merges the saved lists with defaults of
 * that length. The commands are subscribed last, so an announcement cannot store a list that is
 * still half loaded.
 */
#include "app/managers/m_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/managers/collection_item.h"
#include "app/managers/m_config.h"
#include "engine/assets/fields.h"

namespace Pennick::Brindle::AppManagers {
namespace {

// These keys serve both loading and storing. A changed key leaves lists saved under the old one
// unread, and players start from the defaults.
constexpr const char* UpgradeLevelsKey = "UpgradeLevels";
constexpr const char* SkinItemsDataKey = "SkinItemsData";

} // namespace

void SkinItemData::Describe(engine::TypeBuilder<SkinItemData>& type) {
    type.Field("IsUnlocked", &SkinItemData::IsUnlocked);
}

void MData::StoreUnlock(int skinId) {
    // The id is used directly as the index, so it must lie within the list loaded at
    // initialization. The whole list is then written, not just this entry.
    SkinItemsData[skinId].IsUnlocked = true;
    SetSerializableToPrefs(SkinItemsDataKey, SkinItemsData.Items());
}

engine::Task<> MData::ManagerInitialization() {
    BindScalars();

    const std::vector<int> defaultUpgrades = co_await GetDefaultUpgradesData();
    // Clearing first keeps a second run of the initialization from appending a second set of
    // entries.
    UpgradeLevels.Clear();
    for (const int level : LoadList(UpgradeLevelsKey, defaultUpgrades)) {
        // A negative saved level becomes 0, so a stored -3 is loaded as 0 while a stored 2 stays
        // 2.
        UpgradeLevels.Add(std::max(level, 0));
    }

    const std::vector<SkinItemData> defaultSkins = co_await GetDefaultSkinItemsData();
    SkinItemsData.Clear();
    for (const SkinItemData& skin : LoadList(SkinItemsDataKey, defaultSkins)) {
        SkinItemsData.Add(skin);
    }

    OnUpgrade.Subscribe([this] { SetSerializableToPrefs(UpgradeLevelsKey, UpgradeLevels.Items()); })
        .AddTo(LifetimeDisposables);
    OnItemUnlocked.Subscribe([this](const auto& item) { StoreUnlock(item->Id()); })
        .AddTo(LifetimeDisposables);
}

void MData::BindScalars() {
    constexpr bool SaveOnChange = false;
    BindBoolRP(SoundEnabled, "SoundEnabled", true, SaveOnChange);
    BindBoolRP(VibrationEnabled, "VibrationEnabled", true, SaveOnChange);
    BindIntRP(Level, "Level", 0, SaveOnChange);
    BindIntRP(Money, "Money", 0, SaveOnChange);
    BindIntRP(BossDamage, "BossDamage", 0, SaveOnChange);
    BindBoolRP(TutorialCompleted, "TutorialCompleted", false, SaveOnChange);
    BindIntRP(GamesPlayed, "GamesPlayed", 0, SaveOnChange);
    BindIntRP(RoundsPlayed, "RoundsPlayed", 0, SaveOnChange);
    BindIntRP(WinsInARow, "WinsInARow", 0, SaveOnChange);
    BindIntRP(LosesInARow, "LosesInARow", 0, SaveOnChange);
    BindIntRP(SelectedSkinId, "SelectedSkinId", 0, SaveOnChange);

    // No level can be loaded for a negative number.
    Level = std::max(Level.Value(), 0);
}

engine::Task<std::vector<int>> MData::GetDefaultUpgradesData() {
    const auto config = co_await Managers::ResolveAsync<MConfig>();
    // One zero for each configured upgrade: three upgrades give {0, 0, 0}.
    co_return std::vector<int>(config->Upgrades()->upgrades.size(), 0);
}

engine::Task<std::vector<SkinItemData>> MData::GetDefaultSkinItemsData() {
    const auto config = co_await Managers::ResolveAsync<MConfig>();
    std::vector<SkinItemData> skins;
    for (const auto& page : config->CollectionPages()) {
        // Pages are laid end to end in one flat list of locked entries. Pages of 9 and 6 skins
        // give 15 entries, and the second page begins at index 9.
        skins.resize(skins.size() + page->skinItemConfigs.size());
    }
    // SelectedSkinId defaults to 0, so the first skin has to start unlocked. The check is needed
    // because front() on an empty vector is undefined.
    if (!skins.empty()) {
        skins.front().IsUnlocked = true;
    }
    co_return skins;
}

template <class T>
std::vector<T> MData::LoadList(const std::string& key, const std::vector<T>& defaults) {
    // A damaged list comes back as the defaults, and has been reported.
    std::vector<T> list = GetSerializedFromPrefs(key, defaults);
    // Only the missing tail is added: a saved {2, 1} with defaults {0, 0, 0, 0} becomes {2, 1, 0,
    // 0}. A longer saved list is kept whole, and the comparison also keeps the iterator below from
    // running past the end of the defaults.
    if (list.size() < defaults.size()) {
        list.insert(list.end(), defaults.begin() + list.size(), defaults.end());
    }
    return list;
}

void AddClamped(engine::Property<int>& saved, int amount) {
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits avoids signed overflow, which is undefined for int. With a 32-bit int,
    // 2147483647 plus 1 gives 2147483648 here and is clamped back to 2147483647.
    const std::int64_t sum = std::int64_t{saved.Value()} + amount;
    saved = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

} // namespace Pennick::Brindle::AppManagers
