/*
 * Runs one upgrade's shop entry from its price list, where the entry at the current level is the
 * cost of the next. OnMoneyChanged makes the button interactable only while the money covers that
 * price. OnDisabled drops the subscriptions, so Init has to run again afterwards.
 */
#include "screens/upgrade_button.h"

#include <string>

#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "engine/assets/fields.h"

namespace Pennick::Brindle::Gui {

void UpgradeButton::Describe(engine::TypeBuilder<UpgradeButton>& type) {
    type.RequiredField("buyButton", &UpgradeButton::buyButton)
        .RequiredField("maxButton", &UpgradeButton::maxButton)
        .RequiredField("price", &UpgradeButton::price)
        .RequiredField("levelLabel", &UpgradeButton::levelLabel);
}

engine::Task<> UpgradeButton::Init(int id) {
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    const auto config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    // Without this, a second Init would make one click buy twice.
    _currentDisposable.Clear();
    _prices = config->Upgrades()->upgrades.at(id).upgradePrices;
    _id = id;

    buyButton->Clicks().Subscribe([this] { OnBuy(); }).AddTo(_currentDisposable);
    UpdateView();
    _data->Money.Subscribe([this](int money) { OnMoneyChanged(money); }).AddTo(_currentDisposable);
}

void UpgradeButton::OnDisabled() {
    _currentDisposable.Clear();
}

void UpgradeButton::OnBuy() {
    // The price is read before the level goes up. With prices 10 and 25, level 0 and 30 in money,
    // 20 is left; UpdateView then shows 25 and makes the button not interactable.
    _data->Money = _data->Money.Value() - _prices.at(Level());
    ++_data->UpgradeLevels[_id];
    _data->OnUpgrade.Execute();
    UpdateView();
}

void UpgradeButton::OnMoneyChanged(int currentMoney) {
    if (!IsAtMaximum()) {
        buyButton->SetInteractable(currentMoney >= _prices[Level()]);
    }
}

void UpgradeButton::UpdateView() {
    levelLabel->SetText("LEVEL " + std::to_string(Level() + 1LL));
    maxButton->SetActive(IsAtMaximum());
    buyButton->GetSceneObject().SetActive(!IsAtMaximum());
    if (!IsAtMaximum()) {
        price->SetText(std::to_string(_prices[Level()]));
        OnMoneyChanged(_data->Money.Value());
    }
}

int UpgradeButton::Level() const {
    return _data->UpgradeLevels[_id];
}

bool UpgradeButton::IsAtMaximum() const {
    // Two prices allow levels 0 to 2, and at 2 there is no price left to read.
    return Level() >= std::ssize(_prices);
}

} // namespace Pennick::Brindle::Gui
