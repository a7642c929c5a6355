/*
 * Binds the lobby's buttons and keeps the row of levels up to date. Init resolves its managers
 * first, then ties play to a round launch, the level to ShowLevel, and the collection button to
 * the skins dialog.
 */
#include "screens/lobby_screen.h"

#include "app/gui_contract.h"
#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "engine/assets/fields.h"
#include "screens/collection_screen.h"
#include "screens/level_toggle.h"
#include "screens/special_button.h"

namespace Pennick::Brindle::Gui {

void LobbyScreen::Describe(engine::TypeBuilder<LobbyScreen>& type) {
    type.RequiredField("collectionBtn", &LobbyScreen::collectionBtn)
        .RequiredField("playBtn", &LobbyScreen::playBtn)
        .Field("levelToggles", &LobbyScreen::levelToggles);
}

engine::Task<> LobbyScreen::Init() {
    const auto game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    const auto data = co_await Managers::ResolveAsync<AppManagers::MData>();
    const auto gui = co_await ResolveGui();

    playBtn->Clicks().First().Subscribe([game] { game->LaunchRound(); }).AddTo(ButtonBindings());
    data->Level.Subscribe([this](int level) { ShowLevel(level); }).AddTo(LifetimeDisposables());
    collectionBtn->Clicks()
        .Subscribe([gui] {
            gui->GuiManager.Value()->Show<CollectionScreen>(DisplayMode::DialogHideScreen);
        })
        .AddTo(ButtonBindings());
}

// Levels count from 0 and are shown from 1. With 5 toggles, level 7 gives the block 7 - 2 = 5 to
// 9, shown as 6 to 10: two passed, the third current, two ahead. With no toggles the loop never
// runs, so there is no division by zero.
void LobbyScreen::ShowLevel(int level) {
    using enum LevelToggle::State;
    const std::int64_t count = std::ssize(levelToggles);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t shown = level - level % count + i;
        levelToggles[i]->Init(shown + 1, shown < level ? Passed : shown == level ? Current : Ahead);
    }
}

} // namespace Pennick::Brindle::Gui
