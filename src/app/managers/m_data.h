#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/managers/app_manager.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/command.h"
#include "engine/reactive/property.h"
#include "framework/modules/data_manager.h"

namespace Pennick::Brindle::AppManagers {

class CollectionItem;

struct SkinItemData {
    static void Describe(engine::TypeBuilder<SkinItemData>& type);

    bool IsUnlocked = false;
};

/// The player's saved progress. Each property is stored under its own name whenever it changes;
/// the two lists are stored when a change is announced. A damaged value is replaced by its
/// default, and never keeps the game from starting.
class MData : public Tarnwick::Common::Modules::Data::DataManager<MData> {
    ENGINE_TYPE(MData, DataManager<MData>)

public:
    /// Marks the skin with that id as unlocked, and stores the list.
    void StoreUnlock(int skinId);

    engine::Property<bool> SoundEnabled;
    engine::Property<bool> VibrationEnabled;
    /// From 0; the player sees one more.
    engine::Property<int> Level;
    engine::Property<int> Money;
    engine::Property<bool> TutorialCompleted;
    engine::Property<int> GamesPlayed;
    engine::Property<int> SelectedSkinId;
    /// What earlier attempts have dealt to the current boss.
    engine::Property<int> BossDamage;

    /// By skin id, with an entry for every configured skin.
    engine::Collection<SkinItemData> SkinItemsData;
    /// By upgrade id, with an entry for every configured upgrade.
    engine::Collection<int> UpgradeLevels;
    /// Execute this after changing UpgradeLevels, to store them.
    engine::Command<> OnUpgrade;
    /// Stores the item's unlock.
    engine::Command<std::shared_ptr<CollectionItem>> OnItemUnlocked;

    engine::Property<int> RoundsPlayed;
    engine::Property<int> WinsInARow;
    engine::Property<int> LosesInARow;

private:
    engine::Task<> ManagerInitialization() override;
    void BindScalars();
    engine::Task<std::vector<int>> GetDefaultUpgradesData();
    engine::Task<std::vector<SkinItemData>> GetDefaultSkinItemsData();

    /// The stored list, continued by `defaults` where it is shorter.
    template <class T>
    std::vector<T> LoadList(const std::string& key, const std::vector<T>& defaults);
};

/// Adds to a saved number, stopping at the ends of its range: a save can hold any value.
void AddClamped(engine::Property<int>& saved, int amount);

} // namespace Pennick::Brindle::AppManagers
