/*
 * Once the game manager is resolved, lets the continue button open the lobby as neither a restart
 * nor a victory, and plays the sound of failure.
 */
#include "screens/fail_screen.h"

#include "app/managers/m_game.h"
#include "app/managers/m_sound.h"
#include "engine/assets/fields.h"
#include "screens/special_button.h"

namespace Pennick::Brindle::Gui {

void FailScreen::Describe(engine::TypeBuilder<FailScreen>& type) {
    type.RequiredField("continueBtn", &FailScreen::continueBtn);
}

engine::Task<> FailScreen::Init() {
    const auto game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    // Only the first click counts, so a double tap cannot open the lobby twice.
    continueBtn->Clicks()
        .First()
        .Subscribe([game] { game->OpenLobby(/*restart=*/false, /*victory=*/false); })
        .AddTo(ButtonBindings());
    AppManagers::Sound::PlaySound(Configs::SoundTypes::LevelFailed);
}

} // namespace Pennick::Brindle::Gui
