/*
 * Wires the developers' dialog to the game, the saved data and the quality manager, and opens it
 * by key. DevTools watches for F1 and asks the GUI manager for a DevPanel; the panel's Init then
 * resolves its managers and binds the buttons. The button actions use those managers unchecked, so
 * binding has to come after resolving.
 */
#include "screens/dev_panel.h"

#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/ui/canvas.h"
#include "framework/container.h"
#include "graphics/cqm.h"
#include "graphics/screenshot.h"
#include "gui/cgui.h"
#include "screens/top_panel.h"

namespace Pennick::Brindle::Gui {

using GameGraphics::Quality;

namespace {

constexpr int MoneyGift = 500;

} // namespace

void DevPanel::Describe(engine::TypeBuilder<DevPanel>& type) {
    type.RequiredField("closeButton", &DevPanel::closeButton)
        .RequiredField("previousLevelButton", &DevPanel::previousLevelButton)
        .RequiredField("nextLevelButton", &DevPanel::nextLevelButton)
        .RequiredField("addMoneyButton", &DevPanel::addMoneyButton)
        .RequiredField("resetButton", &DevPanel::resetButton)
        .RequiredField("qualityButton", &DevPanel::qualityButton)
        .RequiredField("qualityText", &DevPanel::qualityText);
}

engine::Task<> DevPanel::Init() {
    _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _qm = co_await GameGraphics::ResolveQualityManager();
    // The manager gives a dialog its canvas after it has enabled it.
    co_await engine::NextFrame();
    // The panel may have been closed or disabled during the waits above, and then nothing must be
    // bound any more.
    if (!IsActiveAndEnabled()) {
        co_return;
    }
    engine::Ref(OwnCanvas())->SetExtraShaderChannels(Pennick::Gui::AllExtraShaderChannels);

    const auto bind = [this](const engine::Ref<engine::Button>& button, auto action) {
        button->Clicks().Subscribe(action).AddTo(ButtonBindings());
    };
    bind(closeButton, [this] { Close(); });
    bind(previousLevelButton, [this] { StepLevel(-1); });
    bind(nextLevelButton, [this] { StepLevel(1); });
    bind(addMoneyButton, [this] { AppManagers::AddClamped(_data->Money, MoneyGift); });
    bind(resetButton, [this] {
        // The data is reset before the application is asked to quit.
        _data->ResetData();
        engine::Application::Quit();
    });
    ShowQuality();
    bind(qualityButton, [this] { CycleQuality(); });
}

// At level 0 a step back leaves the level as it is, so it never goes below zero this way. The
// lobby is reopened in either case.
void DevPanel::StepLevel(int step) {
    if (step > 0 || _data->Level.Value() > 0) {
        AppManagers::AddClamped(_data->Level, step);
    }
    _game->OpenLobby(/*restart=*/false, /*victory=*/false);
}

// Moves to the next tier by adding one to its number, so the tiers from Low to Ultra must be
// numbered without gaps and Ultra must stay the last. From Ultra it wraps round to Low.
void DevPanel::CycleQuality() {
    const Quality current = _qm->GetQuality();
    _qm->SetQuality(current == Quality::Ultra
                        ? Quality::Low
                        : static_cast<Quality>(static_cast<int>(current) + 1));
    ShowQuality();
}

// Reads the tier back from the manager, so the text shows what the manager reports and not what
// was asked for.
void DevPanel::ShowQuality() {
    qualityText->SetText(engine::NameOf(_qm->GetQuality()));
}

void DevTools::OnCreated() {
    if (engine::Application::IsDeveloperMode()) {
        GetSceneObject().AddComponent<Screenshot>();
    } else {
        SetEnabled(false);
    }
}

void DevTools::OnFrame() {
    if (!engine::Input::WentDown(engine::Key::F1)) {
        return;
    }
    // Not before start-up has opened the top panel: there is no round to leave until then.
    const auto gui = Tarnwick::Common::Modules::All().Resolve<Pennick::Gui::CGUI>();
    if (gui && gui->GuiManager.Value()->TryGet<TopPanel>() != nullptr) {
        gui->GuiManager.Value()->TryGetOrCreate<DevPanel>(Pennick::Gui::DisplayMode::Dialog);
    }
}

} // namespace Pennick::Brindle::Gui
