#pragma once

#include <string>

#include "app/gui_contract.h"
#include "app/managers/m_data.h"
#include "engine/services/key_value_store.h"
#include "support/engine_test.h"
#include "support/game/tiny_level.h"

/// Boots the shipped scenes and screens without a window, and plays them by touch. The tuning,
/// the collection and the levels are the fixture's own, so that a change of content breaks no
/// test: three levels in a loop, whose rewards are 100, 150 and 200, and two pages of three skins.
class GameTest : public EngineTest {
protected:
    /// A point of the screen where no screen has a button during a round.
    static constexpr engine::Vec2 OpenRoad{540, 900};

    GameTest();

    /// These five take effect at the next start. `number` counts from 1.
    void SetLevel(int number, const TinyLevel& level);
    /// Lays JSON members such as `"speed": 3` over the fixture's CoreConfig.
    void SetCoreConfig(const std::string& members);
    /// Changes objects of the main scene by their ids: `"MInput": {"MInput": {"isStatic": true}}`.
    void OverrideScene(const std::string& overrides);
    void SetLoadLevelInMenu(bool inMenu);
    /// As if an earlier run had stored it. Only the next start gets it.
    void SetSaved(std::string key, engine::StoredValue value);

    /// Begins a new run at the boot scene, with what the test's earlier runs have saved.
    void Start();
    /// Starts, and runs until the lobby can be used.
    void Boot();

    /// The registered manager; throws when there is none.
    template <class T>
    T& Get() {
        return *Pennick::Brindle::Managers::Resolve<T>();
    }

    Pennick::Brindle::AppManagers::MData& Data();
    Pennick::Gui::IGuiManager& GuiManager();

    /// The open screen of that class, or null.
    template <class T>
    T* Opened() {
        return static_cast<T*>(FindOpened(engine::TypeOf<T>()));
    }

    /// Runs until such a screen is open and its opening is over; throws when none comes.
    template <class T>
    T& WaitFor() {
        return static_cast<T&>(WaitFor(engine::TypeOf<T>()));
    }

    /// Taps the lobby's play button and waits for the game screen.
    void Play();
    /// Holds a finger on the road until the gameplay is decided; true for a victory.
    bool RunToTheEnd();
    /// Taps the result screen's button, once there is one, and waits for the lobby.
    void Continue();
    /// The three above, from the lobby to the lobby.
    bool PlayRound();

private:
    Pennick::Gui::GuiControllerBase* FindOpened(const engine::TypeInfo& type);
    Pennick::Gui::GuiControllerBase& WaitFor(const engine::TypeInfo& type);
    void Await(const std::string& what, const std::function<bool()>& done);

    engine::StoredValues _saved;
    std::string _overrides;
    bool _loadLevelInMenu = true;
};
