/*
 * Pays the reward and then waits for the player to go on. The money is added in Init, before the
 * button is needed, so the click only leads to the lobby.
 */
#include "screens/win_screen.h"

#include <algorithm>
#include <string>

#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "app/managers/m_sound.h"
#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "screens/special_button.h"

namespace Pennick::Brindle::Gui {

void WinScreen::Describe(engine::TypeBuilder<WinScreen>& type) {
    type.RequiredField("rewardText", &WinScreen::rewardText)
        .RequiredField("continueBtn", &WinScreen::continueBtn);
}

engine::Task<> WinScreen::Init() {
    const auto data = co_await Managers::ResolveAsync<AppManagers::MData>();
    const auto config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    const auto game = co_await Managers::ResolveAsync<AppManagers::MGame>();

    // First lets a single click through, so a double tap opens the lobby once.
    continueBtn->Clicks()
        .First()
        .Subscribe([game] { game->OpenLobby(/*restart=*/false, /*victory=*/true); })
        .AddTo(ButtonBindings());

    const std::vector<int>& rewards = config->Core()->levelRewards;
    // Levels past the end of the list get its last reward: with 10, 20 and 30, level 1 pays 20 and
    // level 7 pays 30.
    const int reward = rewards[std::min<std::size_t>(rewards.size() - 1, data->Level.Value())];
    rewardText->SetText("+" + std::to_string(reward));
    AppManagers::AddClamped(data->Money, reward);
    AppManagers::Sound::PlaySound(Configs::SoundTypes::LevelCompleted);
}

} // namespace Pennick::Brindle::Gui
