/*
 * Keeps the strip's labels and buttons in step with the saved data and the screen on show. Init
 * resolves the managers and then subscribes: level and money changes rewrite the texts, the start
 * and end of a round hide and show the money, and changes of the screen stack go to
 * OnStackChanged. Dispose takes the stack handler back by hand, as it is in no subscription group.
 */
#include "screens/top_panel.h"

#include <string>

#include "app/gui_contract.h"
#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "screens/fail_screen.h"
#include "screens/game_screen.h"
#include "screens/lobby_screen.h"
#include "screens/special_button.h"
#include "screens/win_screen.h"

namespace Pennick::Brindle {
namespace {

// Compares the type descriptors themselves, so a class derived from Screen does not count.
template <class Screen>
bool IsExactly(const engine::Typed& controller) {
    return &controller.GetType() == &engine::TypeOf<Screen>();
}

} // namespace

void TopPanel::Describe(engine::TypeBuilder<TopPanel>& type) {
    type.RequiredField("settings", &TopPanel::_settings)
        .RequiredField("levelNumText", &TopPanel::_levelNumText)
        .RequiredField("moneyText", &TopPanel::_moneyText)
        .Field("levelProgressBar", &TopPanel::_levelProgressBar)
        .Field("levelProgressFill", &TopPanel::_levelProgressFill)
        .Field("levelProgressText", &TopPanel::_levelProgressText)
        .RequiredField("restartButton", &TopPanel::_restartButton);
}

const engine::Text& TopPanel::LevelNumText() const {
    return *_levelNumText;
}

const engine::Text& TopPanel::MoneyText() const {
    return *_moneyText;
}

Gui::SpecialButton& TopPanel::RestartButton() const {
    return *_restartButton;
}

engine::Task<> TopPanel::Init() {
    _gui = co_await ResolveGui();
    const auto data = co_await Managers::ResolveAsync<AppManagers::MData>();
    const auto game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    // OnStackChanged reads _config, so it has to be filled before that handler is added below.
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();

    data->Level.Subscribe([this](int level) { ShowLevel(level); }).AddTo(LifetimeDisposables());
    data->Money.Subscribe([this](int money) { ShowMoney(money); }).AddTo(LifetimeDisposables());
    _restartButton->Clicks()
        .Subscribe([game] { game->OpenLobby(/*restart=*/true, /*victory=*/false); })
        .AddTo(ButtonBindings());
    _gui->GuiManager.Value()->OnGuiStackChanged().Add(this, &TopPanel::OnStackChanged);
    game->OnGameplayStarted.Subscribe([this] { SetMoneyVisible(false); })
        .AddTo(LifetimeDisposables());
    game->OnRoundFinished.Subscribe([this] { SetMoneyVisible(true); }).AddTo(LifetimeDisposables());
}

void TopPanel::Dispose() {
    // _gui is still null if Init has not got past its first wait, and then no handler was added.
    if (_gui && _gui->GuiManager.Value()) {
        _gui->GuiManager.Value()->OnGuiStackChanged().Remove(this, &TopPanel::OnStackChanged);
    }
    GuiController::Dispose();
}

void TopPanel::OnStackChanged(Pennick::Gui::GuiControllerBase& gui, bool opened) {
    const bool lobby = IsExactly<Gui::LobbyScreen>(gui);
    const bool round = IsExactly<Gui::GameScreen>(gui);
    const bool result = IsExactly<Gui::WinScreen>(gui) || IsExactly<Gui::FailScreen>(gui);
    // A closing, or a screen of another type, leaves the panel as it was.
    if (!opened || !(lobby || round || result)) {
        return;
    }

    // The lobby shows the settings and no restart button, a round hides the settings and shows the
    // button if the configuration allows it, and a win or a fail hides both.
    _settings->GetSceneObject().SetActive(lobby);
    _levelNumText->GetSceneObject().SetActive(true);
    if (_levelProgressBar) {
        _levelProgressBar->GetSceneObject().SetActive(false);
    }
    _restartButton->GetSceneObject().SetActive(round && _config->Core()->ShowRestartOnGameScreen());
    // An abandoned round never finishes, which is what otherwise brings the money back.
    if (lobby) {
        SetMoneyVisible(true);
    }
}

void TopPanel::ShowLevel(int level) {
    // Levels count from 0, so level 0 reads LEVEL 1. Adding a long long keeps the largest int from
    // overflowing.
    const std::string caption = "LEVEL " + std::to_string(level + 1LL);
    _levelNumText->SetText(caption);
    if (_levelProgressText) {
        _levelProgressText->SetText(caption);
    }
}

void TopPanel::ShowMoney(int money) {
    _moneyText->SetText(std::to_string(money));
    engine::Layout::RebuildNow(_moneyText->GetTransform());
}

void TopPanel::SetMoneyVisible(bool visible) {
    _moneyText->GetSceneObject().Parent()->SetActive(visible);
}

} // namespace Pennick::Brindle
