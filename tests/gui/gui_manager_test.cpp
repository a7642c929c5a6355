/*
 * Checks how the manager keeps its stack as screens, persistent elements and dialogs come and go,
 * and how it handles the backdrop, the back key and the screen fade. Stack() lists the open
 * elements, with hidden ones in parentheses; UnderRoot() lists the objects still in the scene,
 * including the backdrop and whatever is fading out; TakeEvents() returns the announcements since
 * its last call. An animated close leaves the stack at once but the scene only later, so tests
 * call Settle() before they expect an element to be gone.
 */
#include "engine/core/time.h"
#include "gui/modal.h"
#include "gui_test.h"

namespace {

using namespace Fixtures;
using engine::TypeOf;
using Pennick::Gui::GuiControllerBase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Vec2 Anywhere{100, 100};

class GuiManagerTest : public GuiTest {
protected:
    GuiManagerTest() { Start(); }

    void ShowScreenAndPanel() {
        Gui().Show<Panel>(Mode::Persistent);
        Gui().Show<Home>(Mode::Screen);
        Settle();
        TakeEvents();
    }
};

TEST_F(GuiManagerTest, PublishesItselfThroughItsContract) {
    EXPECT_EQ(Contract().GuiManager.Value().Get(), &Gui());
}

TEST_F(GuiManagerTest, AScreenGoesBelowThePersistentElementsAndReplacesTheLastOne) {
    Gui().Show<Panel>(Mode::Persistent);
    Gui().Show<Home>(Mode::Screen);
    // Home is shown last but goes in beneath Panel, so Panel stays on top and no "top Home" comes.
    EXPECT_THAT(TakeEvents(), ElementsAre("top Panel", "+Panel", "+Home"));
    Settle();

    Gui().Show<Map>(Mode::Screen);
    EXPECT_THAT(Stack(), ElementsAre("Map", "Panel"));
    // Home has left the stack already but remains in the scene while it fades out; its "-Home"
    // comes only when that has ended.
    EXPECT_THAT(UnderRoot(), ElementsAre("Home", "Map", "Panel"));
    EXPECT_THAT(TakeEvents(), ElementsAre("+Map"));

    Settle();
    EXPECT_THAT(UnderRoot(), ElementsAre("Map", "Panel"));
    EXPECT_THAT(TakeEvents(), ElementsAre("top Panel", "-Home"));
    EXPECT_FALSE(At("Pool/Home").IsActiveSelf());
    EXPECT_FALSE(Gui().HasOpenWindows());
    EXPECT_FALSE(Gui().ModalWindowOpened());
}

TEST_F(GuiManagerTest, EachDialogModeTreatsTheOthersItsOwnWayUntilItCloses) {
    struct Case {
        Mode mode;
        Names whileOpen;
        int order;
        Names afterwards;
    };
    // Orders rise by two for each dialog, and the backdrop takes the one just below the top:
    // Question 2, Notice 4, backdrop 3. DialogCloseOthers removes Question, so Notice gets 2. In
    // the DialogHideScreen case Home stays hidden after Notice closes because Question is still
    // open, and it returns when the last dialog goes.
    for (const auto& [mode, whileOpen, order, afterwards] : {
             Case{Mode::Dialog,
                  {"Home", "Panel", "Question", "Notice"},
                  4,
                  {"Home", "Panel", "Question"}},
             {Mode::DialogAddFront,
              {"Home", "Panel", "(Question)", "Notice"},
              4,
              {"Home", "Panel", "Question"}},
             {Mode::DialogHideScreen,
              {"(Home)", "Panel", "(Question)", "Notice"},
              4,
              {"(Home)", "Panel", "Question"}},
             {Mode::DialogCloseOthers, {"Home", "Panel", "Notice"}, 2, {"Home", "Panel"}},
         }) {
        SCOPED_TRACE(engine::NameOf(mode));
        Start();
        ShowScreenAndPanel();
        Gui().Show<Question>(Mode::Dialog);
        Notice* notice = Gui().Show<Notice>(mode);
        Settle();
        EXPECT_EQ(Stack(), whileOpen);
        EXPECT_EQ(CanvasOrder("Notice"), order);
        EXPECT_EQ(CanvasOrder("Modal"), order - 1);
        EXPECT_EQ(At("Root/Modal").GetTransform().SiblingIndex() + 1,
                  notice->GetTransform().SiblingIndex());
        EXPECT_TRUE(Gui().HasOpenWindows());
        EXPECT_TRUE(Gui().ModalWindowOpened());

        notice->Close();
        Settle();
        EXPECT_EQ(Stack(), afterwards);

        Gui().CloseAllDialogs();
        Settle();
        EXPECT_THAT(Stack(), ElementsAre("Home", "Panel"));
        EXPECT_THAT(UnderRoot(), ElementsAre("Home", "Panel"));
    }
}

TEST_F(GuiManagerTest, AHiddenScreenOpensAgainOnlyWhenTheDialogHasClosed) {
    ShowScreenAndPanel();
    Home& home = *Gui().TryGet<Home>();
    Question* question = Gui().Show<Question>(Mode::DialogHideScreen);
    Settle();
    // Hiding moves the screen 5000 units aside, so bringing it back has to restore the position as
    // well as the flag.
    EXPECT_EQ(home.ThisRectTransform()->AnchoredPosition(), engine::Vec2(5000, 0));
    TakeEvents();

    question->Close();
    // The second call must not lead to another announcement; the last line of the test finds a
    // single "-Question".
    question->Close();
    EXPECT_THAT(Stack(), ElementsAre("(Home)", "Panel"));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return !home.IsHidden(); }));
    EXPECT_EQ(home.ThisRectTransform()->AnchoredPosition(), engine::Vec2(0));
    EXPECT_LT(home.CanvasGroup().Alpha(), 0.5f);
    Settle();
    EXPECT_EQ(home.CanvasGroup().Alpha(), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("top Panel", "-Question"));
}

TEST_F(GuiManagerTest, AnElementFromThePoolCarriesNothingOverFromItsLastUse) {
    Question* first = Gui().Show<Question>(Mode::Dialog);
    Gui().Show<Notice>(Mode::DialogCloseOthers);
    Settle();
    Gui().Close<Notice>();
    Settle();

    // The pool hands out the same object, so a hidden flag or a disabled canvas from its last use
    // would still be on it.
    ASSERT_EQ(Gui().Show<Question>(Mode::Dialog), first);
    EXPECT_FALSE(first->IsHidden());
    EXPECT_TRUE(first->GetComponent<engine::Canvas>()->IsEnabled());
    TakeEvents();
    first->CloseImmediate();
    EXPECT_THAT(TakeEvents(), ElementsAre("top", "-Question"));
    EXPECT_THAT(UnderRoot(), IsEmpty());
}

TEST_F(GuiManagerTest, FindsElementsByClassAndByMode) {
    EXPECT_EQ(Gui().GetStackLast(), nullptr);
    Panel* panel = Gui().Show<Panel>(Mode::Persistent);
    Home* home = Gui().Show<Home>(Mode::Screen);
    Question* lower = Gui().Show<Question>(Mode::Dialog);
    Question* upper = Gui().Show<Question>(Mode::Dialog);

    EXPECT_EQ(Gui().TryGet<Question>(), lower);
    EXPECT_EQ(Gui().TryGet<Map>(), nullptr);
    // A lookup by type also matches base classes and, further down, interfaces. It takes the
    // lowest match: Home lies beneath Panel, which is an Element too.
    EXPECT_EQ(Gui().TryGet(TypeOf<Element>()), home);
    EXPECT_EQ(Gui().GetStackLast(), upper);
    EXPECT_EQ(Gui().GetStackLast(Mode::Persistent), panel);
    EXPECT_THAT(Gui().GetStack(Mode::Dialog), ElementsAre(lower, upper));
    EXPECT_EQ(Gui().GetCurrentMaxSortingOrder(), 4);

    EXPECT_EQ(Gui().TryGet(TypeOf<Pennick::Gui::IScrollLockable>()), nullptr);
    Map* map = Gui().Show<Map>(Mode::Dialog);
    EXPECT_EQ(Gui().TryGet(TypeOf<Pennick::Gui::IScrollLockable>()), map);
    EXPECT_EQ(Gui().TryGet(TypeOf<Pennick::Gui::ITogglesLockable>()), nullptr);

    // Destroyed directly, without a close through the manager, the element must still drop out of
    // later lookups.
    lower->GetSceneObject().Destroy();
    RunFrames();
    EXPECT_EQ(Gui().TryGet<Question>(), upper);
}

TEST_F(GuiManagerTest, WaitsForAnElementOnlyWhenAsked) {
    Names calls;
    Gui().TryGet<Map>([&](Map&) { calls.push_back("too early"); }, false);
    // With true the callback is kept until a Map appears. It is served on a later frame, not
    // within Show, which is why "at once" comes first.
    Gui().TryGet<Map>([&](Map&) { calls.push_back("waited"); }, true);
    RunFrames(3);
    EXPECT_THAT(calls, IsEmpty());

    Gui().Show<Map>(Mode::Screen);
    Gui().TryGet<Map>([&](Map&) { calls.push_back("at once"); }, false);
    RunFrames(3);
    EXPECT_THAT(calls, ElementsAre("at once", "waited"));
}

TEST_F(GuiManagerTest, OnlyANewTypedShowIsInitialisedRecordedAndAnnounced) {
    int inits = 0;
    const auto init = [&](Element&) { ++inits; };
    Panel* panel = Gui().TryGetOrCreate<Panel>(Mode::Persistent, init);
    EXPECT_EQ(Gui().TryGetOrCreate<Panel>(Mode::Persistent, init), panel);
    // A Show by type object skips the record and the "+" announcement, though the element still
    // joins the stack and is announced as top.
    EXPECT_NE(Gui().Show(TypeOf<Notice>(), Mode::Dialog), nullptr);
    // The pool has no template of this class.
    EXPECT_EQ(Gui().Show<Element>(Mode::Dialog, init), nullptr);

    EXPECT_EQ(inits, 1);
    EXPECT_THAT(Stack(), ElementsAre("Panel", "Notice"));
    EXPECT_THAT(Gui().OpenedGui(), ElementsAre("Panel"));
    EXPECT_THAT(TakeEvents(), ElementsAre("top Panel", "+Panel", "top Notice"));
}

TEST_F(GuiManagerTest, ATemplateWithoutItsControllerChangesNothing) {
    for (const Mode mode : {Mode::Screen, Mode::DialogHideScreen, Mode::DialogCloseOthers}) {
        SCOPED_TRACE(engine::NameOf(mode));
        Start(R"({"rect": {}, "CanvasGroup": {}})");
        ShowScreenAndPanel();
        Gui().Show<Question>(Mode::Dialog);
        Settle();
        TakeEvents();

        // Hiding the screen and closing the other dialogs must not happen before the controller is
        // known to exist; otherwise a failed Show would leave Home hidden or Question closed.
        EXPECT_EQ(Gui().Show<Notice>(mode), nullptr);
        Settle();
        EXPECT_THAT(Stack(), ElementsAre("Home", "Panel", "Question"));
        EXPECT_THAT(UnderRoot(), ElementsAre("Home", "Panel", "Modal", "Question"));
        EXPECT_FALSE(At("Pool/Notice").IsActiveSelf());
        EXPECT_THAT(TakeEvents(), IsEmpty());
    }
}

TEST_F(GuiManagerTest, RemembersTheLastTenElements) {
    EXPECT_EQ(Gui().LastOpenedGui(), "");
    Gui().Show<Panel>(Mode::Persistent);
    // Panel and nine shows of Home fill the ten places, as repeats count. The list runs from
    // newest to oldest, so Map then pushes Panel out at the back.
    for (int i = 0; i < 9; ++i) {
        Gui().Show<Home>(Mode::Screen);
    }
    EXPECT_EQ(Gui().OpenedGui().back(), "Panel");

    Gui().Show<Map>(Mode::Screen);
    EXPECT_EQ(Gui().OpenedGui().size(), 10u);
    EXPECT_EQ(Gui().OpenedGui().back(), "Home");
    EXPECT_EQ(Gui().LastOpenedGui(), "Map");
}

TEST_F(GuiManagerTest, ClosingInBulkBringsNothingBack) {
    struct Case {
        const char* name;
        std::function<void()> close;
        Names stack, events, underRoot;
    };
    const auto isDialog = [](GuiControllerBase& each) { return each.InOwnCanvas(); };
    // CloseAll is silent, while CloseAllExcept announces each closed element and the new top. In
    // "some", Home stays hidden although the dialog that hid it is gone. CloseAllExcept compares
    // exact classes, so Element spares none of its subclasses, while Modal keeps the backdrop.
    for (const auto& [name, close, stack, events, underRoot] : {
             Case{"all", [&] { Gui().CloseAll(); }, {}, {}, {}},
             {"some",
              [&] { Gui().CloseAll(isDialog); },
              {"(Home)", "Panel"},
              {},
              {"Home", "Panel"}},
             {"all but the panel",
              [&] { Gui().CloseAllExcept({&TypeOf<Panel>()}); },
              {"Panel"},
              {"-Home", "-Question", "top Panel"},
              {"Panel"}},
             {"a base class spares nobody",
              [&] { Gui().CloseAllExcept({&TypeOf<Element>(), &TypeOf<Pennick::Gui::Modal>()}); },
              {},
              {"-Home", "-Panel", "-Question", "top"},
              {"Modal"}},
         }) {
        SCOPED_TRACE(name);
        Start();
        ShowScreenAndPanel();
        Gui().Show<Question>(Mode::DialogHideScreen);
        TakeEvents();

        close();
        EXPECT_EQ(TakeEvents(), events);
        Settle();
        EXPECT_EQ(Stack(), stack);
        EXPECT_EQ(UnderRoot(), underRoot);
        EXPECT_THAT(TakeEvents(), IsEmpty());
    }
}

TEST_F(GuiManagerTest, ClosingImmediatelyEndsAllAnimationForGoodAndLeavesNothingInvisible) {
    Panel* panel = Gui().Show<Panel>(Mode::Persistent);
    Home* home = Gui().Show<Home>(Mode::Screen);
    Gui().ImmediatelyCloseAllExcept({&TypeOf<Panel>()});
    // No frame has run, so the immediate close must finish within the call. It also ends animation
    // for what follows: the plain Close() and the later Show below take effect without a frame as
    // well.
    EXPECT_THAT(UnderRoot(), ElementsAre("Panel"));
    panel->Close();
    EXPECT_THAT(UnderRoot(), IsEmpty());

    // It was closed at the very start of its fade.
    ASSERT_EQ(Gui().Show<Home>(Mode::Screen), home);
    EXPECT_TRUE(home->IsDialogOpened());
    EXPECT_EQ(home->CanvasGroup().Alpha(), 1);
}

TEST_F(GuiManagerTest, ATapOnTheBackdropClosesTheTopDialogUnlessItIsModal) {
    ShowScreenAndPanel();
    Gui().Show<Question>(Mode::Dialog)->IsModal = true;
    Gui().Show<Notice>(Mode::Dialog);
    Settle();

    // The first tap closes Notice. The second finds the modal Question on top and changes nothing,
    // with the backdrop left at 2 - 1 = 1.
    for (int tap = 0; tap < 2; ++tap) {
        TapAt(Anywhere);
        Settle();
        EXPECT_THAT(UnderRoot(), ElementsAre("Home", "Panel", "Modal", "Question"));
        EXPECT_EQ(CanvasOrder("Modal"), 1);
    }

    Gui().TryGet<Question>()->IsModal = false;
    TapAt(Anywhere);
    Settle();
    EXPECT_THAT(UnderRoot(), ElementsAre("Home", "Panel"));
}

TEST_F(GuiManagerTest, TheBackKeyClosesOneDialogAPressAndNothingElse) {
    Gui().Show<Home>(Mode::Screen);
    Gui().Show<Question>(Mode::Dialog);
    Gui().Show<Notice>(Mode::Dialog);
    Gui().Show<Panel>(Mode::Persistent);
    std::vector<Names> seen;
    Gui().OnBackButton().Add([&] { seen.push_back(Stack()); });

    // Panel and Home are passed over, so two presses use up the dialogs. The third still raises
    // the event, and the handler runs after the dialog has left the stack.
    for (int press = 0; press < 3; ++press) {
        PressKey(engine::Key::Escape);
        Settle();
    }
    EXPECT_THAT(seen, ElementsAre(Names{"Home", "Question", "Panel"}, Names{"Home", "Panel"},
                                  Names{"Home", "Panel"}));
}

TEST_F(GuiManagerTest, TheHighestPrioritySoFarDecidesWhetherTheBackKeyWorks) {
    struct Step {
        bool disable;
        std::optional<int> priority;
        bool works;
    };
    bool heard = false;
    Gui().OnBackButton().Add([&] { heard = true; });
    int number = 0;
    // A call with a lower priority than the highest so far is ignored and an equal one counts:
    // after 3, neither 1 nor 2 gets through. Leaving the priority out overrides even 3, without
    // lowering the bar for the 2 that follows.
    for (const auto& [disable, priority, works] : {Step{true, 3, false},
                                                   {false, 1, false},
                                                   {false, 3, true},
                                                   {true, {}, false},
                                                   {false, 2, false},
                                                   {false, {}, true}}) {
        SCOPED_TRACE(++number);
        priority ? Gui().DisableBackButtonProcessing(disable, *priority)
                 : Gui().DisableBackButtonProcessing(disable);
        heard = false;
        PressKey(engine::Key::Escape);
        RunFrames();
        EXPECT_EQ(heard, works);
    }
}

TEST_F(GuiManagerTest, AFadeRunsInRealTimeAndTakesOverFromTheOneBefore) {
    const engine::CanvasGroup& overlay = *Root().FadeCanvasGroup();
    engine::Time::SetScale(0);
    Names finished;
    Contract().DoFadeIn.Execute({1, [&] { finished.push_back("in"); }});
    RunFor(0.5f);
    const float reached = overlay.Alpha();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.9f);

    // The fade out starts from the alpha reached, so there is no jump, yet it lasts its full
    // second: unfinished after 0.9 s, done after 1.1. The fade in that it replaced never calls
    // back.
    Contract().DoFadeOut.Execute({1, [&] { finished.push_back("out"); }});
    RunFrames();
    EXPECT_NEAR(overlay.Alpha(), reached, 0.05f);
    RunFor(0.9f);
    EXPECT_THAT(finished, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(finished, ElementsAre("out"));
    EXPECT_EQ(overlay.Alpha(), 0);

    Contract().DoFadeIn.Execute({0});
    RunFrames();
    EXPECT_EQ(overlay.Alpha(), 1);
}

TEST_F(GuiManagerTest, TheFadeLiesOverDialogsAndCatchesTapsOnlyWhenAsked) {
    for (const bool blocking : {false, true}) {
        SCOPED_TRACE(blocking);
        Start();
        Contract().IsFadeEffectBlocking = blocking;
        Contract().DoFadeIn.Execute({0});
        Gui().Show<Question>(Mode::Dialog);
        Settle();
        TapAt(Anywhere);
        // A tap that reaches the backdrop closes Question, so a dialog still open means that the
        // fade caught it.
        EXPECT_EQ(Gui().ModalWindowOpened(), blocking);

        Contract().DoFadeOut.Execute({0.5f});
        Settle();
        TapAt(Anywhere);
        EXPECT_FALSE(Gui().ModalWindowOpened());
    }
}

TEST_F(GuiManagerTest, OnceDisposedItHearsNeitherFadesNorTheBackKey) {
    Gui().Show<Question>(Mode::Dialog);
    Gui().Dispose();
    // Were it still heard, this fade of 0 seconds would bring the overlay to 1, and the key would
    // close Question.
    Contract().DoFadeIn.Execute({0});
    PressKey(engine::Key::Escape);
    Settle();
    EXPECT_EQ(Root().FadeCanvasGroup()->Alpha(), 0);
    EXPECT_THAT(Stack(), ElementsAre("Question"));
}

} // namespace
