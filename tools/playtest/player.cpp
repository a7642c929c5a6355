/*
 * Plays the game through simulated touches and keys, in coroutines that run along with its frames.
 * Play waits for the screens and the world, tours the menus if pictures are wanted, and then loops
 * over TakeTurn, which acts on whichever screen is open, with bursts of Fidget for the monkey.
 * They all share one finger: _stickBase is set while it rests on the joystick, and Lift has to
 * release it before a tap puts it down elsewhere.
 */
#include "playtest/player.h"

#include <utility>

#include <fmt/core.h>

#include "app/gui_contract.h"
#include "app/managers/m_input.h"
#include "app/managers/m_world.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "engine/services/screen.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/pointer.h"
#include "playtest/photographer.h"
#include "screens/collection_screen.h"
#include "screens/fail_screen.h"
#include "screens/game_screen.h"
#include "screens/lobby_screen.h"
#include "screens/settings_menu.h"
#include "screens/special_button.h"
#include "screens/win_screen.h"

namespace playtest {

using namespace Pennick::Brindle;
namespace InputFeed = engine::InputFeed;

namespace {

constexpr int Finger = 0;
/// Long enough for a screen's opening and the fade behind it.
constexpr float SettlingSeconds = 1.3f;
/// Where the steering finger comes down, as a share of the screen.
constexpr engine::Vec2 ThumbSpot{0.5f, 0.12f};
/// The nudge that shows how far the joystick reaches, in pixels.
constexpr float ProbePixels = 8;
/// A swipe that turns a page goes this share of the screen's width either side of the middle, over
/// so many frames.
constexpr float SwipeShare = 0.3f;
constexpr int SwipeFrames = 10;

engine::Vec2 CenterOf(const engine::Component& control) {
    return engine::ScreenCenter(*engine::Ref(control.GetSceneObject().GetRectTransform()));
}

} // namespace

Player::Player(Policy policy, std::uint64_t seed, Photographer& photographer)
    : _policy(policy), _random(seed), _photographer(photographer) {
    Play();
}

engine::Task<> Player::Play() {
    co_await engine::NextFrame();
    _photographer.Take("screen-loader");
    _gui = (co_await ResolveGui())->GuiManager.Value();
    const auto world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    // Each new level replaces the planner of the one before. An empty level is filtered out, so
    // the old planner stays until the next level comes.
    world->CurrentLevel.Where([](const auto& level) { return static_cast<bool>(level); })
        .Subscribe([this](const auto& level) { _planner.emplace(level->GetSceneObject()); })
        .AddTo(*this);

    if (_photographer.IsAtWork()) {
        co_await TourMenus();
    }
    // Zero lets the first burst come without a wait. After each burst the monkey takes ordinary
    // turns for 0.1 to 5 seconds.
    double calmUntil = 0;
    while (true) {
        if (_policy == Policy::Monkey && engine::Time::HasReached(engine::Clock::Real, calmUntil)) {
            for (int left = _random.Range(1, 12); left > 0; --left) {
                co_await Fidget();
            }
            calmUntil = engine::Time::Now(engine::Clock::Real) + _random.Range(0.1f, 5.0f);
        }
        co_await TakeTurn();
    }
}

// Nothing here closes the last menu; TakeTurn goes on from whatever is open.
engine::Task<> Player::TourMenus() {
    while (_gui->TryGet<Gui::LobbyScreen>() == nullptr) {
        co_await engine::NextFrame();
    }
    co_await LookAndTap("lobby", _gui->TryGet<Gui::LobbyScreen>()->collectionBtn);
    co_await TourCollection();
    const engine::Ref settings(engine::Scene::Current().FindComponent<Gui::SettingsMenu>());
    // The name "lobby" is already taken by the first visit, so this one adds no picture.
    co_await LookAndTap("lobby", settings->settingsButton);
    co_await LookAndTap("settings", settings->rateUsButton);
    co_await engine::RealSeconds(SettlingSeconds);
    _photographer.Take("screen-rate-us");
}

engine::Task<> Player::TourCollection() {
    const engine::Ref collection(_gui->TryGet<Gui::CollectionScreen>());
    const engine::Ref<engine::PageScroller> pages = collection->scroll;
    co_await engine::RealSeconds(SettlingSeconds);
    // Photographs each page before swiping on, and leaves the last to LookAndTap below. Three
    // pages give "screen-collection", "screen-collection-2" and "screen-collection-3".
    for (int page = 1; page < pages->PageCount(); ++page) {
        _photographer.Take(page == 1 ? "screen-collection"
                                     : fmt::format("screen-collection-{}", page));
        // A swipe from right to left across the page, as a thumb would turn it.
        const engine::Vec2 middle = CenterOf(*pages);
        const engine::Vec2 reach{engine::Screen::Size().x * SwipeShare, 0};
        InputFeed::FingerDown(Finger, middle + reach);
        for (int step = 1; step <= SwipeFrames; ++step) {
            co_await engine::NextFrame();
            // On a screen 1080 wide the reach is 324, so the finger goes from 324 right of the
            // middle to 324 left of it in ten steps of 64.8.
            InputFeed::FingerMove(Finger, middle + reach - reach * (2.0f * step / SwipeFrames));
        }
        InputFeed::FingerUp(Finger, middle - reach);
        co_await engine::RealSeconds(SettlingSeconds);
        // The first swipe, with `page` at 1, has to leave CurrentPage() at 1. When a swipe leads
        // elsewhere the tour stops, so that no page is saved under another's number.
        if (pages->CurrentPage() != page) {
            break;
        }
    }
    co_await LookAndTap(pages->PageCount() > 1 ? fmt::format("collection-{}", pages->PageCount())
                                               : std::string("collection"),
                        collection->closeButton);
}

engine::Task<> Player::TakeTurn() {
    // Checked first, because the screen beneath a modal window may still be found by the tests
    // below.
    if (_gui->ModalWindowOpened()) {
        Lift();
        InputFeed::KeyDown(engine::Key::Escape);
        co_await engine::RealSeconds(SettlingSeconds / 2);
    } else if (_gui->TryGet<Gui::GameScreen>() != nullptr) {
        co_await Steer();
    } else if (const auto* lobby = _gui->TryGet<Gui::LobbyScreen>()) {
        co_await LookAndTap("lobby", lobby->playBtn);
    } else if (const auto* win = _gui->TryGet<Gui::WinScreen>()) {
        co_await LookAndTap("win", win->continueBtn);
    } else if (const auto* fail = _gui->TryGet<Gui::FailScreen>()) {
        co_await LookAndTap("fail", fail->continueBtn);
    } else {
        // Without this wait the endless loop in Play would spin without letting a frame pass.
        co_await engine::NextFrame();
    }
}

engine::Task<> Player::Steer() {
    // The first turn with the finger up puts it down and measures the joystick; later turns reuse
    // both results until Lift.
    if (!_stickBase) {
        co_await engine::RealSeconds(_policy == Policy::Monkey ? 0 : SettlingSeconds / 2);
        _photographer.Take("screen-game");
        _stickBase = engine::Screen::Size() * ThumbSpot;
        InputFeed::FingerDown(Finger, *_stickBase);
        co_await engine::NextFrame();
        InputFeed::FingerMove(Finger, *_stickBase + engine::Vec2(0, ProbePixels));
        co_await engine::NextFrame();
        const float tilt = Managers::Resolve<AppManagers::MInput>()->OnJoystickHold.Value().y;
        // A tilt of 0.1 after 8 pixels means a radius of 80. Without any tilt the radius is 0,
        // which avoids the division and leaves the finger in the middle.
        _stickRadius = tilt > 0 ? ProbePixels / tilt : 0;
    }
    const float steering = _policy == Policy::Skilled && _planner ? _planner->BestSteering() : 0;
    // Measured from the base, not from the last position, so turns do not add up: a steering of
    // -0.5 with a radius of 80 puts the finger at 40 pixels below the base's x.
    InputFeed::FingerMove(Finger, *_stickBase + engine::Vec2(steering * _stickRadius, 0));
    // A little less, so that the wait ends in the frame that completes the planner's step.
    co_await engine::Seconds(RoutePlanner::StepSeconds * 0.9f);
}

engine::Task<> Player::Fidget() {
    Lift();
    const float choice = _random.Value();
    const auto controls = engine::Scene::Current().FindComponents<engine::Control>();
    // During a round the only button is the restart, and a round that is always restarted never
    // ends.
    const float aimedShare = _gui->TryGet<Gui::GameScreen>() != nullptr ? 0.01f : 0.4f;
    // The rest of the range is split by aimedShare. Outside a round, 0.4 to 0.6 taps anywhere and
    // 0.6 upwards aims at a control; during one, aiming starts at 0.99. With no controls there is
    // nothing to pick, and the tap goes anywhere.
    if (choice < 0.15f) {
        InputFeed::KeyDown(engine::Key::Escape);
    } else if (choice < 0.4f) {
        InputFeed::FingerDown(Finger, RandomPoint());
        engine::Vec2 point;
        for (int moves = _random.Range(1, 8); moves > 0; --moves) {
            co_await engine::NextFrame();
            InputFeed::FingerMove(Finger, point = RandomPoint());
        }
        // The loop has run at least once, so `point` is where the finger last moved to.
        InputFeed::FingerUp(Finger, point);
    } else if (choice < 1 - aimedShare || controls.empty()) {
        co_await Tap(RandomPoint());
    } else {
        // Left to chance alone, the small buttons would hardly ever be hit.
        co_await Tap(CenterOf(*controls[_random.Range(0, static_cast<int>(controls.size()))]));
    }
    co_await engine::RealSeconds(_random.Range(0.0f, 0.3f));
}

engine::Task<> Player::LookAndTap(std::string screenName, engine::Ref<engine::Component> button) {
    Lift();
    co_await engine::RealSeconds(_policy == Policy::Monkey ? _random.Value() : SettlingSeconds);
    _photographer.Take("screen-" + screenName);
    // The center is worked out after the wait, so a button that moved while its screen opened is
    // hit where it came to rest.
    co_await Tap(CenterOf(*button));
}

// Press and release fall in different frames, so that the game can see both, and two more frames
// pass before the caller looks at the result.
engine::Task<> Player::Tap(engine::Vec2 point) {
    InputFeed::FingerDown(Finger, point);
    co_await engine::NextFrame();
    InputFeed::FingerUp(Finger, point);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
}

void Player::Lift() {
    // Clearing the base makes a second call harmless, and has the next Steer press and measure
    // anew.
    if (const auto base = std::exchange(_stickBase, std::nullopt)) {
        InputFeed::FingerUp(Finger, *base);
    }
}

engine::Vec2 Player::RandomPoint() {
    // Braces evaluate from left to right, so x is drawn before y and a seed keeps its meaning
    // across compilers.
    return engine::Screen::Size() * engine::Vec2{_random.Value(), _random.Value()};
}

} // namespace playtest
