#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "playtest/playtest.h"
#include "playtest/route_planner.h"

namespace engine {
class Component;
}

namespace Pennick::Gui {
class IGuiManager;
}

namespace playtest {

class Photographer;

/// Plays the game with one finger and the back key, for as long as it exists. It looks at the scene
/// to decide, but changes nothing there.
class Player : public engine::Object {
public:
    Player(Policy policy, std::uint64_t seed, Photographer& photographer);

private:
    engine::Task<> Play();
    /// Opens the menus once, for their pictures.
    engine::Task<> TourMenus();
    /// Turns every page of the collection, for a picture of each.
    engine::Task<> TourCollection();
    /// Does the one thing that the screen on top asks for.
    engine::Task<> TakeTurn();
    engine::Task<> Steer();
    engine::Task<> Fidget();
    /// Lets the screen settle, has it photographed, and then taps the button.
    engine::Task<> LookAndTap(std::string screenName, engine::Ref<engine::Component> button);
    engine::Task<> Tap(engine::Vec2 point);
    void Lift();
    engine::Vec2 RandomPoint();

    Policy _policy;
    engine::RandomGenerator _random;
    Photographer& _photographer;
    engine::Ref<Pennick::Gui::IGuiManager> _gui;
    std::optional<RoutePlanner> _planner;
    /// Where the steering finger came down; nothing while it is up.
    std::optional<engine::Vec2> _stickBase;
    /// In pixels, as found out by trying.
    float _stickRadius = 0;
};

} // namespace playtest
