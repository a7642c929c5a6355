#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pennick::Brindle::AppManagers {
class MData;
}

namespace Pennick::Brindle::Gui {

/// Sells the next level of one upgrade, and shows its level and its price or that it is complete.
class UpgradeButton : public engine::Behaviour {
    ENGINE_TYPE(UpgradeButton, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<UpgradeButton>& type);

    /// Binds the button to the upgrade with that index, until the button is disabled.
    engine::Task<> Init(int id);

    engine::Ref<engine::Button> buyButton;
    /// Shown in place of `buyButton` at the last level.
    engine::Ref<engine::SceneObject> maxButton;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> levelLabel;

private:
    void OnDisabled() override;
    void OnBuy();
    void OnMoneyChanged(int currentMoney);
    void UpdateView();
    int Level() const;
    bool IsAtMaximum() const;

    int _id = 0;
    std::vector<int> _prices;
    engine::Ref<AppManagers::MData> _data;
    engine::SubscriptionGroup _currentDisposable;
};

} // namespace Pennick::Brindle::Gui
