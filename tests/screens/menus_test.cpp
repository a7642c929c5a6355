/*
 * Plays through the settings menu, the rate-us dialog and the skin collection as a player would,
 * and checks both what is on screen and what is stored. Saved values, assets and scene overrides
 * are put in place before Boot, so that the game starts with them. CollectionScreenTest keeps the
 * cells of the screen it opened last and condenses them into a string such as US----, one letter
 * per cell. Sounds, vibrations and opened links are read from recorders, and per-frame watchers
 * catch states that pass too quickly to be seen between taps.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/scene/instantiate.h"
#include "engine/services/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/text.h"
#include "screens/collection_screen.h"
#include "screens/lobby_screen.h"
#include "screens/rate_us_screen.h"
#include "screens/settings_menu.h"
#include "screens/top_panel.h"
#include "screens/ui_collection_item.h"
#include "support/game/game_test.h"

namespace Pennick::Brindle::Gui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public GameTest {
protected:
    SettingsMenu& OpenSettings() {
        auto& menu = *Opened<TopPanel>()->GetSceneObject().GetComponentInChildren<SettingsMenu>();
        Tap(*menu.settingsButton);
        RunFor(1);
        EXPECT_TRUE(menu.settingsMenu->IsActiveInHierarchy());
        return menu;
    }

    /// How many sounds and vibrations a tap on the control brings.
    std::pair<int, int> FeedbackOfTap(const engine::Component& control) {
        // Earlier taps, such as the one that opened the menu, have left records of their own, so
        // both lists are emptied first.
        RecordedAudio().sounds.clear();
        RecordedDevice().vibrations.clear();
        Tap(control);
        return {RecordedAudio().sounds.size(), RecordedDevice().vibrations.size()};
    }
};

TEST_F(SettingsTest, SwitchesTakeEffectAtOnceAndSurviveANewRun) {
    Boot();
    EXPECT_THAT(RecordedAudio().sounds, IsEmpty());
    const SettingsMenu& menu = OpenSettings();
    // The new setting already governs the tap that changes it: switching sound off is silent but
    // still vibrates.
    EXPECT_EQ(FeedbackOfTap(*menu.soundToggle), std::pair(0, 1));
    EXPECT_EQ(FeedbackOfTap(*menu.vibroToggle), std::pair(0, 0));

    Boot();
    const SettingsMenu& again = OpenSettings();
    EXPECT_FALSE(again.soundToggle->IsOn());
    EXPECT_FALSE(again.vibroToggle->IsOn());
    // Sound is on again in time for its own tap, while vibration is still off from the run before.
    EXPECT_EQ(FeedbackOfTap(*again.soundToggle), std::pair(1, 0));
}

TEST_F(SettingsTest, TheMenuIsClosedByARoundAndWorksAfterIt) {
    Boot();
    const SettingsMenu& menu = OpenSettings();
    PlayRound();
    EXPECT_FALSE(menu.settingsMenu->IsActiveSelf());
    // OpenSettings itself expects the menu to be active, so this call is the check that it still
    // opens.
    OpenSettings();
}

TEST_F(SettingsTest, TheRateUsDialogLeadsToTheStoreOrBack) {
    Boot();
    const SettingsMenu& menu = OpenSettings();
    Tap(*menu.rateUsButton);
    EXPECT_FALSE(menu.settingsMenu->IsActiveSelf());
    Tap(*WaitFor<RateUsScreen>().backButton);
    WaitFor<LobbyScreen>();
    EXPECT_THAT(RecordedDevice().links, IsEmpty());

    Tap(*OpenSettings().rateUsButton);
    const RateUsScreen& dialog = WaitFor<RateUsScreen>();
    Tap(*dialog.rateUsButton);
    WaitFor<LobbyScreen>();
    EXPECT_THAT(RecordedDevice().links,
                ElementsAre(testing::EndsWith("id=" + engine::Application::Id())));
    EXPECT_EQ(Opened<RateUsScreen>(), nullptr);
    // Starting a round shows that the closed dialog no longer stands in the way of the lobby.
    Play();
}

class CollectionScreenTest : public GameTest {
protected:
    CollectionScreen& BootAndOpen(int money) {
        SetSaved("Money", money);
        Boot();
        return Open();
    }

    CollectionScreen& Open() {
        Tap(*Opened<LobbyScreen>()->collectionBtn);
        CollectionScreen& screen = WaitFor<CollectionScreen>();
        // The pointers belong to the screen just opened, so a test that boots again must call Open
        // before it uses Cells.
        cells = screen.GetSceneObject().GetComponentsInChildren<UICollectionItem>();
        return screen;
    }

    /// A letter for each cell: Selected, Unlocked or - for locked.
    std::string Cells() const {
        std::string letters;
        for (const UICollectionItem* cell : cells) {
            // Selected is tested before locked, so a cell showing both views would read as S.
            letters += cell->selectedView->IsActiveSelf() ? 'S'
                       : cell->lockedView->IsActiveSelf() ? '-'
                                                          : 'U';
        }
        return letters;
    }

    std::vector<UICollectionItem*> cells;
};

TEST_F(CollectionScreenTest, APurchaseIsRevealedStepByStepAndSelected) {
    const CollectionScreen& screen = BootAndOpen(750);
    EXPECT_EQ(Cells(), "S-----");
    EXPECT_EQ(screen.priceText->GetText(), "200");

    // Each step lights a cell as the last one goes dark, so a cell lit twice in a row would stay
    // lit, and two steps would be seen as one.
    struct Step {
        int cell;
        double start;
    };
    std::vector<Step> steps;
    std::vector<bool> wasLit(cells.size());
    // A group, so that the watcher ends before what it reads even when an assertion returns early.
    engine::SubscriptionGroup watch;
    engine::AfterEveryFrame()
        .Subscribe([&] {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const bool isLit = cells[i]->searchBorder->Alpha() == 1;
                // A step is recorded only in the frame where a cell turns lit; a border that stays
                // lit for several frames adds nothing more.
                if (isLit && !wasLit[i]) {
                    steps.push_back({cells[i]->Id(), engine::Time::Now()});
                }
                wasLit[i] = isLit;
            }
        })
        .AddTo(watch);

    // None of these taps but the first on the buy button may have an effect: cell 1 is locked, and
    // during the reveal neither a second purchase nor closing is accepted. Hence 750 - 200 = 550,
    // not 350.
    Tap(*cells[1]->button);
    Tap(*screen.buyButton);
    Tap(*screen.buyButton);
    Tap(*screen.closeButton);
    EXPECT_EQ(Data().Money.Value(), 550);
    EXPECT_EQ(Cells(), "S-----");

    // The cells keep their old look until the reveal ends, so the first change in the string marks
    // that moment.
    ASSERT_TRUE(RunUntil([&] { return Cells() != "S-----"; }));
    const double revealed = engine::Time::Now();
    // The next purchase must not add to the recorded steps, and the count of 12 is checked below.
    watch.Clear();
    EXPECT_THAT(Cells(), testing::AnyOf("US----", "U-S---"));
    // Two locked cells make 2 + 10 steps, whose lengths follow the curve.
    ASSERT_EQ(steps.size(), 12u);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_THAT(steps[n].cell, testing::AnyOf(1, 2));
        // A step lasts until the next cell lights up; the last one, with no successor, lasts until
        // the skin is revealed.
        const double end = n + 1 < steps.size() ? steps[n + 1].start : revealed;
        // The curve is sampled at the share of steps already done. Step 6 reads it at 6 / 12 =
        // 0.5, and a curve value of 1 there would mean 0.2 seconds.
        const float seconds = screen.winAnimationSpeedCurve.Evaluate(n / 12.0f) / 5;
        // Starts and ends are noticed at frame ends, so a measured length can be off by a frame;
        // the factor 1.01 leaves room for rounding.
        EXPECT_NEAR(end - steps[n].start, seconds, FrameSeconds * 1.01);
    }

    // The page's last skin leaves nothing to guess.
    EXPECT_EQ(screen.priceText->GetText(), "500");
    Tap(*screen.buyButton);
    // With one locked cell left on the page the result is there right after the tap, with no
    // frames run in between. The 550 left covers the price of 500.
    EXPECT_THAT(Cells(), testing::AnyOf("USU---", "UUS---"));
    EXPECT_FALSE(screen.buyButton->IsActiveAndEnabled());

    Tap(*cells[0]->button);
    EXPECT_EQ(Cells(), "SUU---");
    Tap(*screen.closeButton);
    WaitFor<LobbyScreen>();
    Play();
}

TEST_F(CollectionScreenTest, ASkinIsStoredWithItsPaymentAndOutlastsAnInterruptedReveal) {
    Tap(*BootAndOpen(200).buyButton);
    // Booting straight after the tap cuts the reveal short. The payment and the skin are both
    // kept, but the selection stays on the first skin, since it moves only when a reveal
    // completes.
    Boot();
    Open();
    EXPECT_EQ(Data().Money.Value(), 0);
    EXPECT_THAT(Cells(), testing::AnyOf("SU----", "S-U---"));
}

TEST_F(CollectionScreenTest, TheBackKeyDuringARevealLosesNothing) {
    Tap(*BootAndOpen(200).buyButton);
    PressKey(engine::Key::Escape);
    // Ten seconds outlast a whole reveal, so anything it might still do after the screen has
    // closed has happened by now.
    RunFor(10);
    EXPECT_EQ(Opened<CollectionScreen>(), nullptr);

    const CollectionScreen& screen = Open();
    EXPECT_THAT(Cells(), testing::AnyOf("SU----", "S-U---"));
    EXPECT_TRUE(screen.closeButton->IsInteractable());
}

TEST_F(CollectionScreenTest, EachPageHasItsOwnPrice) {
    const CollectionScreen& screen = BootAndOpen(100);
    // The first page asks 200, which the 100 in hand doesn't cover.
    EXPECT_FALSE(screen.buyButton->IsInteractable());

    const engine::Vec2 middle = engine::ScreenCenter(*screen.viewport);
    // Drags 600 pixels to the left in steps, from 300 right of the middle to 300 left of it, which
    // turns to the second page.
    Press(middle + engine::Vec2(300, 0));
    for (const float x : {200.0f, 0.0f, -300.0f}) {
        Move(middle + engine::Vec2(x, 0));
    }
    Release();
    RunFor(1);
    EXPECT_EQ(screen.priceText->GetText(), "100");
    Tap(*screen.buyButton);
    RunFor(10);
    // The new skin comes from the page in view, and the selection is shared by both pages: cell 0
    // falls back to U.
    EXPECT_THAT(Cells(), testing::AnyOf("U--S--", "U---S-", "U----S"));
}

TEST_F(CollectionScreenTest, TheBuyButtonGoesWithTheLastSkinThatCanBeDrawn) {
    // Party has weight 0 and can't be drawn, so one purchase exhausts the page although a cell
    // stays locked. It also makes the draw certain: the skin can only be Cool.
    AddAsset("Configs/CollectionPage1", R"({"type": "CollectionConfig", "skinPrices": [100],
        "skinItemConfigs": [{"preview": "Sprites/Skins/Classic", "weight": 1},
                            {"preview": "Sprites/Skins/Cool", "weight": 1},
                            {"preview": "Sprites/Skins/Party", "weight": 0}]})");
    const CollectionScreen& screen = BootAndOpen(1000);
    EXPECT_TRUE(screen.buyButton->IsActiveAndEnabled());
    Tap(*screen.buyButton);
    RunFor(10);
    EXPECT_EQ(Cells(), "US----");
    EXPECT_FALSE(screen.buyButton->IsActiveAndEnabled());
    EXPECT_EQ(Data().Money.Value(), 900);
}

TEST_F(CollectionScreenTest, TheBuyButtonOrElseTheFinishedPagesLabelShowsAloneEvenMidFade) {
    AddAsset("Configs/CollectionPage1", R"({"type": "CollectionConfig", "skinPrices": [100],
        "skinItemConfigs": [{"preview": "Sprites/Skins/Classic", "weight": 1},
                            {"preview": "Sprites/Skins/Cool", "weight": 1},
                            {"preview": "Sprites/Skins/Party", "weight": 0}]})");
    // The same screen object is closed and opened again below, and the watcher goes on reading it
    // throughout.
    const engine::Ref<CollectionScreen> screen(&BootAndOpen(1000));
    const engine::CanvasGroup& group = *screen->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(screen->allCollectedLabel);
    // What stands in the buy button's place in the frames where the screen is half seen.
    std::set<std::string> seen;
    engine::SubscriptionGroup watch;
    engine::AfterEveryFrame()
        .Subscribe([&] {
            if (screen->IsActiveAndEnabled() && group.Alpha() > 0 && group.Alpha() < 1) {
                // Both at once would be recorded as "buttonlabel" and neither as an empty string,
                // so a set holding exactly "button" rules out either mistake in every half-faded
                // frame.
                seen.insert(std::string(screen->buyButton->IsActiveAndEnabled() ? "button" : "") +
                            (screen->allCollectedLabel->IsActiveInHierarchy() ? "label" : ""));
            }
        })
        .AddTo(watch);
    const auto closeAndOpen = [&] {
        // Cleared before the tap, so the set covers the fade out as well as the following fade in.
        seen.clear();
        Tap(*screen->closeButton);
        WaitFor<LobbyScreen>();
        Open();
    };

    closeAndOpen();
    EXPECT_THAT(seen, ElementsAre("button"));
    Tap(*screen->buyButton);
    RunFor(10);
    closeAndOpen();
    EXPECT_THAT(seen, ElementsAre("label"));
}

TEST_F(CollectionScreenTest, ALockedCellDoesNothingWhenTapped) {
    BootAndOpen(0);
    RecordedAudio().sounds.clear();
    RecordedDevice().vibrations.clear();
    // Press and Release are separate here, because the pressed look has to be checked while the
    // finger is still down.
    Press(engine::ScreenCenter(*cells[1]->GetSceneObject().GetRectTransform()));
    RunFor(0.2f);
    EXPECT_FALSE(cells[1]->button->IsPressed()) << "it would be drawn darker";
    Release();
    RunFor(0.2f);
    EXPECT_EQ(Cells(), "S-----");
    EXPECT_THAT(RecordedAudio().sounds, IsEmpty());
    EXPECT_THAT(RecordedDevice().vibrations, IsEmpty());
}

TEST_F(CollectionScreenTest, ASelectionThatNamesNoSkinBecomesTheFirst) {
    // The six cells seen in these tests come nowhere near an id of 99.
    SetSaved("SelectedSkinId", 99);
    BootAndOpen(0);
    EXPECT_EQ(Cells(), "S-----");
}

TEST_F(CollectionScreenTest, ACopyOfTheScreenBringsTheCopiedPagesToLifeAndBuildsNoMore) {
    const CollectionScreen& screen = BootAndOpen(0);
    const engine::SceneObject& copy =
        engine::Instantiate(screen.GetSceneObject(), screen.GetTransform().Parent());
    RunFrames();
    const auto& copied = *copy.GetComponent<CollectionScreen>();
    // The copy already contains the pages and toggles that the original built. Equal child counts
    // after some frames show that it didn't build a second set.
    EXPECT_EQ(copied.pagesParent->ChildCount(), screen.pagesParent->ChildCount());
    EXPECT_EQ(copied.paginationParent->ChildCount(), screen.paginationParent->ChildCount());
    // Taken before cells is pointed at the copy, to compare the copied ids with the original's.
    const int lastId = cells.back()->Id();
    cells = copy.GetComponentsInChildren<UICollectionItem>();
    EXPECT_EQ(Cells(), "S-----");
    EXPECT_EQ(cells.back()->Id(), lastId);
}

TEST_F(CollectionScreenTest, ASinglePageNeitherScrollsNorShowsItsToggle) {
    OverrideScene(R"("MConfig": {"MConfig": {"collectionPages": ["Configs/CollectionPage1"]}})");
    const CollectionScreen& screen = BootAndOpen(0);
    EXPECT_FALSE(screen.scroll->IsScrollingEnabled());
    EXPECT_FALSE(screen.paginationParent->GetSceneObject().IsActiveSelf());
}

} // namespace
} // namespace Pennick::Brindle::Gui
